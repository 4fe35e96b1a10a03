/*
 * Small text helpers that work on bytes and know nothing of the locale. `replaceAll` is built on
 * `split`, and the two case functions on `shiftLetters`.
 */
#include "common/Text.h"

namespace nautelo {
namespace {

// 'd' becomes 100 - 97 + 65 = 68, which is 'D'. Bytes outside the 26 letters stay as they are, so
// UTF-8 accents survive and the length never changes; `textMarkupOnly` relies on that when it uses
// the same offsets in both texts.
std::string shiftLetters(std::string_view text, char fromA, char toA)
{
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c < fromA + 26)
            c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool isDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<std::string_view> split(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    // An empty separator would be found at 0 for ever, so the text is then left whole.
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    // What follows the last separator is added even when empty, so the result has at least one
    // piece: "a&&" gives "a", "" and "".
    pieces.push_back(text);
    return pieces;
}

std::string join(std::span<const std::string> pieces, std::string_view separator)
{
    std::string joined;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so empty or equal pieces still get their separator.
        if (&piece != pieces.data())
            joined += separator;
        joined += piece;
    }
    return joined;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    // The text is cut once and the inserted parts are never searched, so `to` may contain `from`.
    // `front` is valid because `split` never returns an empty list.
    const auto pieces = split(text, from);
    std::string replaced(pieces.front());
    for (const auto piece : std::span(pieces).subspan(1))
        replaced.append(to).append(piece);
    return replaced;
}

std::string upperCase(std::string_view text)
{
    return shiftLetters(text, 'a', 'A');
}

std::string lowerCase(std::string_view text)
{
    return shiftLetters(text, 'A', 'a');
}

} // namespace nautelo
