/*
 * Runs an install as a chain of asynchronous steps: fetch and store each archive, empty the unpack
 * folder, copy and unpack the archives one by one, move the unpacked folders, then record the set.
 * Each handler starts the next step, and m_step holds the one under way. The folder moves are all
 * started together and are held in m_moves. A failed download, storage job or unpacking ends in
 * fail(), so the set is recorded only after the last move has succeeded.
 */
#include "reserves/TileInstall.h"

#include "common/Numbers.h"

#include <algorithm>

namespace nautelo {
namespace {

using namespace std::chrono_literals;

/// The largest archive accepted. An install must still work at sea on a weak mobile signal, where
/// one this large takes over two hours; its progress shows meanwhile, and it may be cancelled.
constexpr std::int64_t maxArchiveBytes = 256 << 20;
static_assert(maxArchiveBytes <= largestFileBytes, "the archive is copied by reading it whole");
constexpr auto unpackFolder = "www/tileData2";
constexpr auto tileFolder = "www/tileData";

std::string downloadPath(const std::string& archive)
{
    return "upload/" + archive;
}

std::string inside(const std::string& folder, const std::string& name)
{
    return folder + '/' + name;
}

} // namespace

Subscription finishTileMoves(const Platform& platform)
{
    // The handler keeps a reference to the platform, which must outlive the returned subscription.
    // A failure is only traced.
    return platform.backgroundFiles.finishMoves(tileFolder, [&platform](const Status& ended) {
        if (!ended)
            platform.debug.trace("Tiles left aside: " + ended.error().message);
    });
}

std::string InstallProgress::progressPercent() const
{
    return "[ " + fixedDecimal(share * 100, 2) + "% ]";
}

// The archive list is fixed here from the set held at this moment. It is worked out from
// m_settings, so that member must stay declared before m_archives.
TileInstall::TileInstall(TileSet set, const Platform& platform, const Endpoints& endpoints,
                         const MapLog& log, Listener listener)
    : m_set(set)
    , m_platform(platform)
    , m_endpoints(endpoints)
    , m_log(log)
    , m_settings(platform.stores.open(settingsStoreName))
    , m_listener(std::move(listener))
    , m_archives(tileDataSetList(set, heldTileSet(m_settings)))
{
    if (endpoints.hasMakerServer())
        startLoad(0);
    else
        fail("Aucun serveur de cartes n'est configuré.", "No server to fetch tiles from");
}

void TileInstall::startLoad(std::size_t index)
{
    m_progress.title = "Téléchargement des cartes";
    m_progress.progressFiles =
        "[ " + std::to_string(index + 1) + " sur " + std::to_string(m_archives.size()) + " ]";
    show(0);

    HttpRequest request{.url = m_endpoints.tileArchive(m_archives[index]),
                        .maxReplyBytes = maxArchiveBytes,
                        .onProgress = [this](HttpProgress progress) { onLoadProgress(progress); }};
    m_step = m_platform.http.send(std::move(request), [this, index](const HttpReply& reply) {
        if (reply)
            return writeArchive(index, *reply);
        fail("Le téléchargement a échoué. Vérifiez votre connexion.",
             "ioErrorMultiHandler() " + reply.error().message);
    });
}

void TileInstall::onLoadProgress(HttpProgress progress)
{
    m_progress.lengthUnknown = !progress.expected;
    // Without an announced length there is no share to work out, so 0 is shown and lengthUnknown
    // tells the listener why.
    show(progress.expected ? static_cast<double>(progress.received) / *progress.expected : 0);
}

void TileInstall::writeArchive(std::size_t index, const std::string& bytes)
{
    // The length no longer matters once the bytes are here; a flag left over from the download
    // would still mark the full bar as unknown.
    m_progress.lengthUnknown = false;
    show(1);
    const auto next = [this, index] {
        if (index + 1 < m_archives.size())
            startLoad(index + 1);
        else
            tileDataSetsComplete();
    };
    m_step = m_platform.backgroundFiles.writeDownload(downloadPath(m_archives[index]), bytes,
                                                      onceStored(next));
}

void TileInstall::tileDataSetsComplete()
{
    m_progress.title = "Traitement des cartes...";
    show(1);
    // The unpacking starts a second later, from a timer held in m_step, so that cancelling the
    // install in between also cancels it.
    m_step = m_platform.clock.after(1000ms, [this] { unzipTileDataSetMaps(); });
}

void TileInstall::unzipTileDataSetMaps()
{
    // The folder is emptied first because every folder found in it later is moved beside the map
    // page, and leftovers of an earlier install would go along.
    const auto emptyUnpackFolder = onceStored([this] {
        m_step = m_platform.backgroundFiles.emptyFolder(
            unpackFolder, onceStored([this] { startUnZipProcess(0); }));
    });
    // makeFolder() returns its status directly; passing it to the handler sends a failure down the
    // same path as that of a background job.
    emptyUnpackFolder(m_platform.storage.makeFolder(tileFolder));
}

void TileInstall::startUnZipProcess(std::size_t index)
{
    const auto& archive = m_archives[index];
    m_step = m_platform.backgroundFiles.copyFile(downloadPath(archive), archive,
                                                 onceStored([this, index] { unzip(index); }));
}

void TileInstall::unzip(std::size_t index)
{
    m_log.log("zip process started...");
    m_log.log("file:  " + m_archives[index]);
    m_step = m_platform.backgroundFiles.unzip(
        m_archives[index], unpackFolder, {}, [this, index](const Status& unpacked) {
            if (unpacked)
                return zipMultiProcessComplete(index);
            fail("Les cartes reçues n'ont pas pu être décompressées.",
                 "zip process ERROR: " + unpacked.error().message);
        });
}

void TileInstall::zipMultiProcessComplete(std::size_t index)
{
    m_log.log("[zip process finished]");
    m_log.log("file:  " + m_archives[index]);
    m_progress.progressFiles = "Traitement en cours...";
    // Unpacking fills the first half of the bar: of 20 archives the first shows 0, the eleventh
    // about 0.26 and the last 0.5. The divisor is not zero, since the shortest list from
    // tileDataSetList() has two names.
    show(0.5 * index / (m_archives.size() - 1));
    if (index + 1 < m_archives.size())
        startUnZipProcess(index + 1);
    else
        moveAssetFoldersToApplicationStorage();
}

void TileInstall::moveAssetFoldersToApplicationStorage()
{
    auto folders = m_platform.storage.list(unpackFolder);
    std::erase_if(folders, [](const FileInfo& entry) { return !entry.isFolder; });
    if (folders.empty())
        return fail("Les fichiers reçus ne contiennent aucune carte.", "No folder was unpacked");

    // Must be set before the first move starts, because each move's handler compares its count
    // with this total.
    m_numberOfFoldersToMove = std::ssize(folders);
    show(0.5);
    for (const auto& folder : folders) {
        m_moves.push_back(m_platform.backgroundFiles.moveFolder(
            inside(unpackFolder, folder.name), inside(tileFolder, folder.name),
            onceStored([this] { moveToAsyncCompleteHandler(); })));
    }
    m_step = m_platform.clock.every(700ms, [this] { pseudoProgress(); });
}

void TileInstall::pseudoProgress()
{
    // Lets the bar creep while a long move reports nothing. With 4 folders and none moved the
    // milestone is 0.625, so the share grows by 0.001 every 700 ms to about 0.635 and then waits
    // for a move to end.
    const double milestone = 0.5 + 0.5 * (m_folderMoveIndex + 1) / m_numberOfFoldersToMove;
    if (m_progress.share < milestone + 0.01)
        show(std::min(m_progress.share + 0.001, 1.0));
}

void TileInstall::moveToAsyncCompleteHandler()
{
    // Counting makes the order in which the moves end irrelevant. With 4 folders the first three
    // show 0.625, 0.75 and 0.875, and the fourth completes the install.
    if (++m_folderMoveIndex < m_numberOfFoldersToMove)
        show(0.5 + 0.5 * m_folderMoveIndex / m_numberOfFoldersToMove);
    else
        operationCompleted();
}

void TileInstall::operationCompleted()
{
    // Ends the pseudoProgress() timer, which would otherwise go on after the install.
    m_step.reset();
    // A record that cannot be saved does not fail the install: the state is still Ended, and only
    // the text tells the user.
    if (!recordTileSet(m_settings, m_set)) {
        m_progress.progressFiles = "Les cartes sont installées, mais Nautelo n'a pas pu le "
                                   "noter. Elles vous seront proposées de nouveau.";
    }
    m_progress.state = InstallProgress::State::Ended;
    m_progress.title = "Traitement terminé";
    show(1);
}

BackgroundFiles::Handler TileInstall::onceStored(std::function<void()> next)
{
    return [this, next = std::move(next)](const Status& stored) {
        if (stored)
            return next();
        fail("Les cartes n'ont pas pu être enregistrées. Vérifiez l'espace libre.",
             "I/O Error. " + stored.error().message);
    };
}

void TileInstall::show(double share)
{
    m_progress.share = share;
    m_listener(m_progress);
}

void TileInstall::fail(std::string explanation, const std::string& debugLine)
{
    m_log.log(debugLine);
    m_step.reset();
    m_moves.clear();
    // Replaces the whole progress, so the share falls back to 0 and lengthUnknown to false.
    m_progress = {.state = InstallProgress::State::Failed,
                  .title = "Installation impossible",
                  .progressFiles = std::move(explanation)};
    m_listener(m_progress);
}

} // namespace nautelo
