#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nautelo {

// The tide page's cells as its script writes them, before any HTML is decoded.

/// The text without its spaces of any kind, plain or no-break, raw or written in HTML: "&nbsp;",
/// "&#160;", "&#x202F;", "&thinsp;" and their forms without the semicolon. Between two digits,
/// they leave one plain space, so that "1.5 2" stays two numbers.
std::string withoutSpaces(std::string_view text);

/// The height that a cell without its spaces gives in metres: a decimal number, with a point or a
/// comma, then at most an "m" and notes in brackets. "1.65m(PM)" and "1,65m" give 1.65; "4.6ft",
/// "1.2.3" and "1.2e1" give nothing.
std::optional<double> metresOf(std::string_view cell);

} // namespace nautelo
