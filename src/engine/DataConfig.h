#pragma once

#include "common/Signal.h"
#include "platform/Platform.h"

#include <map>

namespace nautelo {

/// Where a pipeline keeps its files: `folder`/key/`file`.
struct CacheLayout {
    std::string folder;
    std::string file;
    /// The trace of a read that finds no file, on either side of the key.
    std::string missingBeforeKey;
    std::string missingAfterKey;
};

struct CacheRecord {
    /// The port's document, once it has been read in this run, or while its file cannot take it.
    std::string data;
    /// The port must be downloaded before it can be drawn.
    bool update = true;
    /// The day on which its week starts.
    Date downloadedOn{};
    /// When its week was last written, to the file or, failing that, to `data`; none while it holds
    /// no week that can be read.
    Instant written{};
};

struct ConfigEvent {
    std::string_view data;
};

struct ConfigProgressEvent {
    std::size_t bytesLoaded;
    std::size_t bytesTotal;
};

struct ConfigOutputProgressEvent {
    std::size_t bytesPending;
    std::size_t bytesTotal;
};

using ConfigIOErrorEvent = Error;

/// One cache file for each port, judged fresh or stale when the store is made and again whenever it
/// is asked to.
class DataConfig {
public:
    DataConfig(const Platform& platform, CacheLayout layout, const std::vector<std::string>& keys,
               Clock::Duration interval = std::chrono::hours(1));

    /// Applies the freshness rule again, as the app may have run for days since the port's week was
    /// written: a stale one is to be downloaded, and stays at hand in case that fails.
    void recheck(const std::string& key);

    // One at a time. Each answers later, with its own event or with IOERROR.
    void readFromFile(const std::string& key);
    void writeToFile(const std::string& key, std::string document);

    Signal<const ConfigProgressEvent&> CONFIG_PROGRESS_EVENT;
    Signal<const ConfigEvent&> CONFIG_EVENT_COMPLETE;
    Signal<const ConfigOutputProgressEvent&> CONFIG_OUTPUT_PROGRESS_EVENT;
    Signal<const ConfigIOErrorEvent&> IOERROR;

    std::map<std::string, CacheRecord, std::less<>> citiesData;
    Clock::Duration updateInterval;

private:
    std::string folderOf(const std::string& key) const { return m_layout.folder + '/' + key; }
    std::string fileOf(const std::string& key) const { return folderOf(key) + '/' + m_layout.file; }

    bool needsDownload(const std::string& key);
    bool shouldBeUpdated(Instant modified) const;
    /// Sends IOERROR when the port's folder or file has gone.
    bool checkPresence(const std::string& key, const std::string& missingFile);

    const Platform& m_platform;
    const CacheLayout m_layout;
    Subscription m_transfer;
};

} // namespace nautelo
