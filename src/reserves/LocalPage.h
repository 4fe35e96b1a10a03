#pragma once

#include "platform/Platform.h"

namespace nautelo {

/// The copy of the map page in the app's storage, which has the installed tiles beside it.
inline constexpr std::string_view localMapPage = "www/index.html";

/// Whether that copy is whole, and was made from the page that is packaged now.
bool isLocalPageCurrent(const Platform& platform);

/// Copies the packaged page in the background. Installed tiles stay.
Subscription copyLocalPage(const Platform& platform, BackgroundFiles::Handler handler);

} // namespace nautelo
