#pragma once

#include <string>
#include <string_view>

namespace nautelo {

/// HTML from outside, reduced to its text and to the tags that only style text: emphasis, colour,
/// line breaks, paragraphs and lists. Nothing in the result can load a picture or a file.
std::string textMarkupOnly(std::string_view html);

} // namespace nautelo
