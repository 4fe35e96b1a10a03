#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nautelo {

// The tide page's cells as its script writes them, before any HTML is decoded.

/// The text without its no-break spaces, raw or written in HTML: "&nbsp;", "&#160;", "&#xA0;",
/// "&#8239;" and their forms without the semicolon.
std::string withoutNoBreakSpaces(std::string_view text);

/// The decimal number, with a point or a comma, that the text starts with, whatever follows it:
/// "1.65m(PM" and "1,65m" give 1.65. Unset when the text does not start with one.
std::optional<double> leadingDecimal(std::string_view text);

} // namespace nautelo
