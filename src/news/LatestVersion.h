#pragma once

#include "common/Result.h"

#include <string>
#include <string_view>

namespace nautelo {

/// The edition of the app that the stores offer.
struct LatestVersion {
    std::string version;
    /// What it brings, as text mark-up.
    std::string news;
};

/// Any device but an iOS one takes the Android edition's number.
Result<LatestVersion> readLatestVersion(std::string_view reply, bool isIOS);

} // namespace nautelo
