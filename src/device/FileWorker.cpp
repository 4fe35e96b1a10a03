/*
 * Runs file jobs one after another on a pool thread and brings each result back to the thread that
 * the pool object belongs to. The public methods wrap their arguments in a work function and pass
 * it to start, which alone deals with threads, cancelling and reporting. The helpers run inside
 * those jobs and reach files through the Folder and Storage interfaces. Replacing a folder takes
 * several steps, so one that was cut short is settled later through finishMoves.
 */
#include "device/FileWorker.h"

#include "device/Unzip.h"

#include <filesystem>

namespace nautelo {
namespace {

Status copyEntry(const Folder& from, const std::string& path, Storage& to,
                 const std::string& newPath)
{
    const auto entry = from.info(path);
    // An entry that info fails on is read as a file too, so the caller gets the error of that
    // read.
    if (!entry || !entry->isFolder) {
        const auto bytes = from.read(path);
        return bytes ? to.write(newPath, *bytes) : bytes.error();
    }
    for (const auto& child : from.list(path)) {
        const auto name = '/' + child.name;
        // The first failure ends the copy, and what was copied before it stays at the new path.
        if (auto copied = copyEntry(from, path + name, to, newPath + name); !copied)
            return copied;
    }
    return Done{};
}

constexpr std::string_view asideSuffix = ".replaced";

Status replaceFolder(Storage& storage, const std::string& path, const std::string& newPath)
{
    if (!storage.exists(newPath))
        return storage.rename(path, newPath);

    const auto aside = newPath + std::string(asideSuffix);
    // A folder set aside earlier may still hold this name, and the rename below refuses a taken
    // one. A failed removal shows up there, so its result is not needed.
    std::ignore = storage.remove(aside);
    if (auto setAside = storage.rename(newPath, aside); !setAside)
        return setAside;
    auto moved = storage.rename(path, newPath);
    // Only the move decides the result: with the new folder in place, an old one that could not be
    // removed waits for finishReplacing.
    std::ignore = moved ? storage.remove(aside) : storage.rename(aside, newPath);
    return moved;
}

/// The new content in place means that only the removal of the old one was left; without it, the
/// old one goes back.
Status finishReplacing(Storage& storage, const std::string& folder)
{
    for (const auto& entry : storage.list(folder)) {
        if (!entry.isFolder || !entry.name.ends_with(asideSuffix))
            continue;
        const auto aside = folder + '/' + entry.name;
        // With folder "maps" and entry "north.replaced", aside is "maps/north.replaced" and path
        // is "maps/north".
        const auto path = aside.substr(0, aside.size() - asideSuffix.size());
        if (auto ended = storage.exists(path) ? storage.remove(aside) : storage.rename(aside, path);
            !ended)
            return ended;
    }
    return Done{};
}

/// Backup programs pass over a folder that holds this file (Cache Directory Tagging).
Status keepOutOfBackups(Storage& storage, const std::filesystem::path& folder)
{
    return storage.write((folder / "CACHEDIR.TAG").string(),
                         "Signature: 8a477f597d28d172789f06886806bc55\n");
}

} // namespace

FileWorker::FileWorker(const DiskFolder& package, DiskFolder& storage)
    : m_package(package)
    , m_storage(storage)
{
    // With a single thread, a job begins only after the one before it has returned, even if that
    // one was cancelled.
    m_thread.setMaxThreadCount(1);
}

Subscription FileWorker::start(Work work, Handler handler)
{
    // The other thread touches nothing of a job but its flag.
    struct Job {
        Handler handler;
        std::atomic<bool> cancelled = false;
    };
    const auto job = std::make_shared<Job>();
    job->handler = std::move(handler);
    m_thread.start([this, job, work = std::move(work)] {
        if (job->cancelled)
            return;
        // The work runs here, on the worker, while the capture is set up; only the body of report
        // runs later on the pool object's thread.
        const auto report = [job, outcome = work(job->cancelled)] {
            // Taking the handler out first means that it runs at most once, and that a cancel
            // during the call does not destroy the function being run.
            if (const auto done = std::exchange(job->handler, nullptr))
                done(outcome);
        };
        QMetaObject::invokeMethod(&m_thread, report, Qt::QueuedConnection);
    });
    // Clearing the handler silences even a report that is already queued. A job that has begun
    // stops early only if its work looks at the flag, which most jobs here ignore.
    return Subscription([job] {
        job->cancelled = true;
        job->handler = nullptr;
    });
}

Subscription FileWorker::writeDownload(std::string path, std::string bytes, Handler handler)
{
    auto work = [this, path, bytes = std::move(bytes)](auto&) {
        // The tag goes in before the download, and if it cannot be written the download is not
        // written either.
        auto marked = keepOutOfBackups(m_storage, std::filesystem::path(path).parent_path());
        return marked ? m_storage.write(path, bytes) : marked;
    };
    return start(std::move(work), std::move(handler));
}

Subscription FileWorker::copyFile(std::string path, std::string newPath, Handler handler)
{
    return start([=, this](auto&) { return copyEntry(m_storage, path, m_storage, newPath); },
                 std::move(handler));
}

Subscription FileWorker::copyPackaged(std::string folder, std::string newPath, Handler handler)
{
    return start([=, this](auto&) { return copyEntry(m_package, folder, m_storage, newPath); },
                 std::move(handler));
}

Subscription FileWorker::moveFolder(std::string path, std::string newPath, Handler handler)
{
    return start([=, this](auto&) { return replaceFolder(m_storage, path, newPath); },
                 std::move(handler));
}

Subscription FileWorker::finishMoves(std::string folder, Handler handler)
{
    return start([=, this](auto&) { return finishReplacing(m_storage, folder); },
                 std::move(handler));
}

Subscription FileWorker::emptyFolder(std::string path, Handler handler)
{
    const auto work = [=, this](auto&) {
        auto removed = m_storage.remove(path);
        return removed ? m_storage.makeFolder(path) : removed;
    };
    return start(work, std::move(handler));
}

Subscription FileWorker::unzip(std::string archive, std::string folder, UnzipLimits limits,
                               Handler handler)
{
    const auto work = [=, this](const std::atomic<bool>& cancelled) {
        return unzipFile(m_storage.locate(archive), m_storage.locate(folder), limits, cancelled);
    };
    return start(work, std::move(handler));
}

Subscription
FileWorker::removeUnfinishedCopies(std::function<void(std::vector<std::string>)> handler)
{
    // Read on the app's thread only once the job has ended.
    const auto removed = std::make_shared<std::vector<std::string>>();
    const auto work = [=, this](const std::atomic<bool>& cancelled) {
        *removed = m_storage.removeUnfinishedCopies(cancelled);
        return Status(Done{});
    };
    return start(work, [removed, handler = std::move(handler)](const Status&) {
        handler(std::move(*removed));
    });
}

} // namespace nautelo
