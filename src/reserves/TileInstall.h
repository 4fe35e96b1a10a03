#pragma once

#include "platform/Platform.h"
#include "reserves/MapLog.h"
#include "reserves/TileSets.h"
#include "settings/Endpoints.h"

namespace nautelo {

/// Where an install stands, in the words of its panel.
struct InstallProgress {
    enum class State { Running, Ended, Failed };

    State state = State::Running;
    std::string title;
    std::string progressFiles;
    /// From 0 to 1: of the archive being fetched, and afterwards of the work that follows.
    double share = 0;
    /// The download under way announced no length.
    bool lengthUnknown = false;

    /// "[ 66.67% ]"
    std::string progressPercent() const;
};

/// Finishes or undoes the folder moves of an install that the end of an earlier run cut short, so
/// that no level of a recorded set stays aside. The moves of a later install wait for it.
Subscription finishTileMoves(const Platform& platform);

/// Downloads a tile set's archives, unpacks them aside, and only then moves their folders beside
/// the local map page. Destroying it cancels it.
class TileInstall {
public:
    using Listener = std::function<void(const InstallProgress&)>;

    /// Starts at once. The listener hears of every step, the first of them inside this call.
    TileInstall(TileSet set, const Platform& platform, const Endpoints& endpoints,
                const MapLog& log, Listener listener);

private:
    void startLoad(std::size_t index);
    void onLoadProgress(HttpProgress progress);
    void writeArchive(std::size_t index, const std::string& bytes);
    void tileDataSetsComplete();

    void unzipTileDataSetMaps();
    void startUnZipProcess(std::size_t index);
    void unzip(std::size_t index);
    void zipMultiProcessComplete(std::size_t index);

    void moveAssetFoldersToApplicationStorage();
    void pseudoProgress();
    void moveToAsyncCompleteHandler();
    void operationCompleted();

    /// A handler that goes on with `next`, or fails the install when the storage did.
    BackgroundFiles::Handler onceStored(std::function<void()> next);
    void show(double share);
    void fail(std::string explanation, const std::string& debugLine);

    const TileSet m_set;
    const Platform& m_platform;
    const Endpoints& m_endpoints;
    const MapLog& m_log;
    Store& m_settings;
    const Listener m_listener;
    const std::vector<std::string> m_archives;

    InstallProgress m_progress;
    int m_numberOfFoldersToMove = 0;
    int m_folderMoveIndex = 0;
    /// The download, job or timer under way.
    Subscription m_step;
    std::vector<Subscription> m_moves;
};

} // namespace nautelo
