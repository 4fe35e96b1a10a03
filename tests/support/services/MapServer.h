#pragma once

#include "support/services/LoopbackServer.h"

namespace nautelo::test {

struct ZipEntry {
    std::string name;
    std::string content;
    bool isLink = false;
};

/// The bytes of a zip file that holds these entries, whatever their names.
std::string zipArchive(const std::vector<ZipEntry>& entries);

/// Makes the server answer as the maker's does for the map: the page, from the packaged site at
/// `siteFolder`, the sign-in, and a small archive for each part of each tile level.
void serveMaps(LoopbackServer& server, const std::string& siteFolder);

inline constexpr const char* signInPath = "/maps/php/signIn.php";
inline constexpr const char* tileArchivesPath = "/maps/tileData/*";

} // namespace nautelo::test
