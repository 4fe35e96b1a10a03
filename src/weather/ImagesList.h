#pragma once

#include <array>
#include <string>
#include <string_view>

namespace nautelo {

/// Where the bulletin's three pictures lie on the territorial weather service's site. A path begins
/// with "/", so that it cannot change the host that it follows, or else it is empty.
using PicturePaths = std::array<std::string, 3>;

PicturePaths readImagesList(std::string_view list);

} // namespace nautelo
