/*
 * Strips the spaces from raw page cells and reads heights out of the result. withoutSpaces walks
 * along the text and asks spaceLength at each position whether a raw space or an HTML entity
 * begins there. metresOf expects text cleaned in this way and gives a height only if its pattern
 * accounts for the whole cell.
 */
#include "tides/curve/TideCells.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <charconv>
#include <utility>

namespace nautelo {
namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// ASCII's white space and Unicode's spaces, the no-break ones among them.
bool isSpace(char32_t code)
{
    return (code >= 0x09 && code <= 0x0d) || code == 0x20 || code == 0xa0 || code == 0x1680
           || (code >= 0x2000 && code <= 0x200a) || code == 0x202f || code == 0x205f
           || code == 0x3000;
}

/// The code point that the text starts with in UTF-8, and its length in bytes; a length of 0 for
/// anything but a character of two or three bytes, as every space beyond ASCII is.
std::pair<char32_t, std::size_t> leadingCharacter(std::string_view text)
{
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const std::size_t length = (byte(0) & 0xe0) == 0xc0 ? 2 : (byte(0) & 0xf0) == 0xe0 ? 3 : 0;
    if (length == 0 || text.size() < length)
        return {0, 0};
    // The mask keeps the lead byte's own bits, and each further byte adds six: c2 a0 gives 2, then
    // 2 * 64 + 32 = 160, the no-break space.
    char32_t code = byte(0) & (length == 2 ? 0x1f : 0x0f);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xc0) != 0x80)
            return {0, 0};
        code = code << 6 | (byte(at) & 0x3f);
    }
    return {code, length};
}

/// How long the space that the text starts with is, as a character or as an entity; 0 for any
/// other text.
std::size_t spaceLength(std::string_view text)
{
    if (text.empty())
        return 0;
    // The ampersand is let through because it may open an entity.
    if (static_cast<unsigned char>(text[0]) < 0x80 && text[0] != '&')
        return isSpace(static_cast<unsigned char>(text[0])) ? 1 : 0;
    if (const auto [code, length] = leadingCharacter(text); length > 0)
        return isSpace(code) ? length : 0;
    std::size_t length = 0;
    for (const std::string_view name : {"&nbsp", "&ensp", "&emsp", "&thinsp"}) {
        if (text.starts_with(name))
            length = name.size();
    }
    if (text.starts_with("&#")) {
        const bool hex = text.size() > 2 && (text[2] == 'x' || text[2] == 'X');
        const auto digits = text.substr(hex ? 3 : 2);
        unsigned code = 0;
        // Reading stops at the first character that is no digit, so "&#160;" gives 160 and a
        // length of 5, which the semicolon makes 6 below. A number too large for the type is an
        // error and counts as no space.
        const auto [end, error] =
            std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
        if (error != std::errc() || end == digits.data() || !isSpace(code))
            return 0;
        length = static_cast<std::size_t>(end - text.data());
    }
    return length > 0 && text.substr(length).starts_with(';') ? length + 1 : length;
}

} // namespace

std::string withoutSpaces(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto start = at;
        while (const auto length = spaceLength(text.substr(at)))
            at += length;
        // A longer character that is no space is copied byte by byte, since its later bytes match
        // no space either.
        if (at == start)
            kept += text[at++];
        else if (!kept.empty() && isDigit(kept.back()) && at < text.size() && isDigit(text[at]))
            kept += ' ';
    }
    return kept;
}

std::optional<double> metresOf(std::string_view cell)
{
    const auto digitAt = [&](std::size_t at) { return at < cell.size() && isDigit(cell[at]); };
    std::size_t end = cell.starts_with('-') || cell.starts_with('+') ? 1 : 0;
    if (!digitAt(end))
        return std::nullopt;
    while (digitAt(end))
        ++end;
    // A separator counts only with a digit after it, so "4." leaves its point over and is refused
    // at the end, as "1.2.3" is for its ".3".
    if (end < cell.size() && (cell[end] == '.' || cell[end] == ',') && digitAt(end + 1)) {
        for (++end; digitAt(end);)
            ++end;
    }
    auto rest = cell.substr(end);
    if (rest.starts_with('m'))
        rest.remove_prefix(1);
    while (rest.starts_with('(')) {
        // Searching for either bracket refuses nested notes: in "(a(b))" it meets an opening one
        // first.
        const auto close = rest.find_first_of("()", 1);
        if (close == std::string_view::npos || rest[close] != ')')
            return std::nullopt;
        rest.remove_prefix(close + 1);
    }
    if (!rest.empty())
        return std::nullopt;
    return parseNumber(replaceAll(cell.substr(0, end), ",", "."));
}

} // namespace nautelo
