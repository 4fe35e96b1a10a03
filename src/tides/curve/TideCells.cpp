#include "tides/curve/TideCells.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <charconv>

namespace nautelo {
namespace {

/// How long the no-break space that the text starts with is; 0 for any other text.
std::size_t noBreakSpaceLength(std::string_view text)
{
    for (const std::string_view raw : {"\u00a0", "\u202f"}) {
        if (text.starts_with(raw))
            return raw.size();
    }
    std::size_t length = 0;
    if (text.starts_with("&nbsp")) {
        length = 5;
    } else if (text.starts_with("&#")) {
        const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
        const auto digits = text.substr(hex ? 3 : 2);
        unsigned code = 0;
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        if (error != std::errc() || end == digits.data() || (code != 0xa0 && code != 0x202f))
            return 0;
        length = static_cast<std::size_t>(end - text.data());
    }
    return length > 0 && text.substr(length).starts_with(';') ? length + 1 : length;
}

} // namespace

std::string withoutNoBreakSpaces(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto length = noBreakSpaceLength(text.substr(at));
        if (length == 0)
            kept += text[at++];
        at += length;
    }
    return kept;
}

std::optional<double> leadingDecimal(std::string_view text)
{
    const auto isDigit = [&](std::size_t at) {
        return at < text.size() && text[at] >= '0' && text[at] <= '9';
    };
    std::size_t end = text.starts_with('-') || text.starts_with('+') ? 1 : 0;
    if (!isDigit(end))
        return std::nullopt;
    while (isDigit(end))
        ++end;
    if (end < text.size() && (text[end] == '.' || text[end] == ',') && isDigit(end + 1)) {
        for (++end; isDigit(end);)
            ++end;
    }
    return parseNumber(replaceAll(text.substr(0, end), ",", "."));
}

} // namespace nautelo
