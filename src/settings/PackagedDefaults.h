#pragma once

#include "platform/Files.h"

#include <string>

namespace nautelo {

/// The four texts of "data.xml".
struct PackagedDefaults {
    std::string city;
    std::string par_id;
    std::string key;
    std::string units;
};

/// All four are empty when the file is missing or damaged.
PackagedDefaults readPackagedDefaults(const Folder& package);

} // namespace nautelo
