#pragma once

#include "device/DiskFolder.h"
#include "platform/BackgroundFiles.h"

#include <QThreadPool>

#include <atomic>

namespace nautelo {

/// Does file work on one thread of its own, so that a job never meets a cancelled one's files.
class FileWorker final : public BackgroundFiles {
public:
    FileWorker(const DiskFolder& package, DiskFolder& storage);

    Subscription writeDownload(std::string path, std::string bytes, Handler handler) override;
    Subscription copyFile(std::string path, std::string newPath, Handler handler) override;
    Subscription copyPackaged(std::string folder, std::string newPath, Handler handler) override;
    Subscription moveFolder(std::string path, std::string newPath, Handler handler) override;
    Subscription finishMoves(std::string folder, Handler handler) override;
    Subscription emptyFolder(std::string path, Handler handler) override;
    Subscription unzip(std::string archive, std::string folder, UnzipLimits limits,
                       Handler handler) override;
    /// Removes what writes of other runs left when cut short, and hands over the paths of it.
    /// Dropped, it stops at the next file.
    Subscription removeUnfinishedCopies(std::function<void(std::vector<std::string>)> handler);

private:
    using Work = std::function<Status(const std::atomic<bool>& cancelled)>;

    Subscription start(Work work, Handler handler);

    const DiskFolder& m_package;
    DiskFolder& m_storage;
    /// Last, because its destructor waits for the job under way.
    QThreadPool m_thread;
};

} // namespace nautelo
