#pragma once

#include <string>
#include <string_view>

namespace nautelo {

/// The packaged file of a picture that a guide names.
std::string picturePath(std::string_view picture);

/// The width of an SVG picture over its height, so that a page can keep its place before it is
/// rendered. Without a readable `viewBox` it is that of the animal drawings.
double aspectRatio(std::string_view svg);

} // namespace nautelo
