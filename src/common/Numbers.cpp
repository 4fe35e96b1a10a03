/*
 * Reads and writes numbers with the standard character conversions, which ignore the locale. Both
 * parsers share `parseWhole`, both decimal writers share `write`, and `roundedTo` goes through
 * text and back.
 */
#include "common/Numbers.h"

#include "common/Text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace nautelo {
namespace {

template <typename Number>
std::optional<Number> parseWhole(std::string_view text)
{
    // The conversion refuses a leading plus, so one is dropped here. "+5" reads as 5, while "+-5"
    // keeps its plus and "++5" still has one, so both fail.
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early is a failure too: "12 km" gives nothing, not 12. Empty text and a number too
    // large for the type fail through the error code.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

template <typename... Precision>
std::string write(double value, Precision... precision)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    std::array<char, 512> buffer; // The extremes of a double take some 330 digits.
    // With no precision the conversion picks the shortest digits that read back the same. Negative
    // zero is replaced first, so that it isn't written with a sign.
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value,
                      std::chars_format::fixed, precision...);
    return {buffer.data(), written.ptr};
}

} // namespace

std::optional<double> parseNumber(std::string_view text)
{
    const auto value = parseWhole<double>(text);
    // The conversion also accepts words such as "inf" and "nan", which are turned away here.
    return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<int> parseInteger(std::string_view text)
{
    return parseWhole<int>(text);
}

std::string shortestDecimal(double value)
{
    return write(value);
}

std::string fixedDecimal(double value, int decimals)
{
    return write(value, decimals);
}

double roundedTo(double value, int decimals)
{
    // 1.26 to one decimal is written "1.3" and read back as 1.3. An infinity is refused by
    // `parseNumber` and so comes out as NaN.
    return parseNumber(fixedDecimal(value, decimals)).value_or(NAN);
}

std::string leadingZero(int value)
{
    return (value >= 0 && value < 10 ? "0" : "") + std::to_string(value);
}

} // namespace nautelo
