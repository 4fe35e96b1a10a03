/*
 * Copies the packaged map page into storage and tells whether that copy still matches the package.
 * A successful copy is followed by a stored listing of the source files, and the check builds the
 * listing afresh and compares the two texts.
 */
#include "reserves/LocalPage.h"

namespace nautelo {
namespace {

constexpr auto source = "assets/maps";
constexpr auto destination = "www";
/// Written once a copy has ended: the listing of what was copied.
constexpr auto listingFile = "www/copied.txt";

// Walks into subfolders; a file a.js of 40 bytes with a modified count of 7 gives
// "assets/maps/a.js 40 7". An empty folder leaves no line.
std::string listing(const Folder& package, const std::string& folder)
{
    std::string lines;
    for (const auto& entry : package.list(folder)) {
        const auto path = folder + '/' + entry.name;
        const auto modified = entry.modified.time_since_epoch().count();
        if (entry.isFolder)
            lines += listing(package, path);
        else
            lines +=
                path + ' ' + std::to_string(entry.size) + ' ' + std::to_string(modified) + '\n';
    }
    return lines;
}

} // namespace

bool isLocalPageCurrent(const Platform& platform)
{
    const auto copied = platform.storage.read(listingFile);
    return copied && *copied == listing(platform.package, source)
           && platform.storage.exists(localMapPage);
}

Subscription copyLocalPage(const Platform& platform, BackgroundFiles::Handler handler)
{
    return platform.backgroundFiles.copyPackaged(
        source, destination, [&platform, handler = std::move(handler)](const Status& copied) {
            // The status of this write becomes the result, so a copy that could not be recorded is
            // reported as failed.
            handler(copied ? platform.storage.write(listingFile, listing(platform.package, source))
                           : copied);
        });
}

} // namespace nautelo
