#pragma once

#include "common/Result.h"
#include "common/Subscription.h"

#include <cstdint>
#include <functional>
#include <string>

namespace nautelo {

/// What one archive may unpack to.
struct UnzipLimits {
    std::uint64_t bytes = std::uint64_t{1} << 30;
    std::int64_t entries = 200'000;
};

/// The work on the app's storage that is too slow for the app's thread. Jobs run in the order in
/// which they were asked for, and each calls its handler once, on the app's thread and never inside
/// the call. Dropping a handle stops the job at its next safe point.
class BackgroundFiles {
public:
    using Handler = std::function<void(const Status&)>;

    virtual ~BackgroundFiles() = default;

    /// Writes a file that can be fetched again, and keeps its folder out of the device's backups.
    virtual Subscription writeDownload(std::string path, std::string bytes, Handler handler) = 0;
    virtual Subscription copyFile(std::string path, std::string newPath, Handler handler) = 0;
    /// Copies a packaged folder over a stored one, whose other files stay.
    virtual Subscription copyPackaged(std::string folder, std::string newPath, Handler handler) = 0;
    /// Replaces what is at `newPath`, which stays as it was when the move fails.
    virtual Subscription moveFolder(std::string path, std::string newPath, Handler handler) = 0;
    /// Ends the moves into the folder that an app ended in their midst left half done: each has
    /// either its new content or its old one afterwards, whole.
    virtual Subscription finishMoves(std::string folder, Handler handler) = 0;
    /// Leaves an empty folder at the path, whatever was there.
    virtual Subscription emptyFolder(std::string path, Handler handler) = 0;
    /// Refuses an archive that goes beyond the limits, holds a link or leads out of the folder.
    virtual Subscription unzip(std::string archive, std::string folder, UnzipLimits limits,
                               Handler handler) = 0;
};

} // namespace nautelo
