#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace nautelo {

// None of these passes through the locale: the decimal mark is always a point.

/// The finite number that the whole text spells, white space around it aside.
std::optional<double> parseNumber(std::string_view text);
std::optional<int> parseInteger(std::string_view text);

/// The shortest decimal form that reads back as the same value: "1.5", "1", "-0.03", "NaN".
std::string shortestDecimal(double value);

/// The value with exactly that many decimals.
std::string fixedDecimal(double value, int decimals);

/// The number that `fixedDecimal` writes; NaN stays NaN.
double roundedTo(double value, int decimals);

/// A number of at least two digits: "05", "12".
std::string leadingZero(int value);

} // namespace nautelo
