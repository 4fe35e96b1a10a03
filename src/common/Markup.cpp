#include "common/Markup.h"

#include "common/Text.h"

#include <algorithm>

namespace nautelo {
namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view lettersAndDigits = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view textTags[] = {"b",  "strong", "i",  "em", "u",   "font", "br",
                                         "p",  "div",    "ul", "ol", "li",  "h1",   "h2",
                                         "h3", "h4",     "h5", "h6", "sub", "sup"};

/// Laying out deeply nested tags is slow, and no message needs this many.
constexpr int mostTags = 500;

/// A font tag's colour, by name or number, as an attribute; nothing when it has none.
std::string colourAttribute(std::string_view tag)
{
    constexpr std::string_view name = "color";
    const auto attribute = tag.find(name);
    const auto start =
        attribute == npos ? npos : tag.find_first_not_of(" ='\"", attribute + name.size());
    if (start == npos)
        return {};
    const auto end = tag.find_first_not_of(lettersAndDigits, start + (tag[start] == '#' ? 1 : 0));
    return " color='" + std::string(tag.substr(start, end - start)) + '\'';
}

/// `tag` is what stands between the angle brackets, in lower case. Tags are written anew, so that
/// no attribute gets through unseen.
std::string rewrittenTag(std::string_view tag)
{
    const bool closes = tag.starts_with('/');
    tag.remove_prefix(closes ? 1 : 0);
    const std::string name(tag.substr(0, tag.find_first_not_of(lettersAndDigits)));
    if (std::ranges::find(textTags, name) == std::end(textTags))
        return {};
    if (closes)
        return "</" + name + '>';
    return '<' + name + (name == "font" ? colourAttribute(tag) : "") + '>';
}

/// Tells a tag from a sign, as in "vent < 10 noeuds".
bool opensTag(std::string_view text)
{
    return text.size() > 1 && (letters.find(text[1]) != npos || contains("/!?", text.substr(1, 1)));
}

/// What ends the tag that the text starts with, and with it any content that is not for reading.
std::string_view endOfTag(std::string_view text)
{
    if (text.starts_with("<!--"))
        return "-->";
    if (text.starts_with("<script"))
        return "</script>";
    return text.starts_with("<style") ? "</style>" : ">";
}

} // namespace

std::string textMarkupOnly(std::string_view html)
{
    const std::string lowered = lowerCase(html);
    const auto lastBracket = html.rfind('>');
    std::string kept;
    int tags = 0;
    for (std::size_t at = 0; at < html.size();) {
        const auto rest = std::string_view(lowered).substr(at);
        if (rest.front() != '<') {
            kept += html[at++];
        } else if (!opensTag(rest) || lastBracket == npos || lastBracket < at) {
            kept += "&lt;";
            ++at;
        } else {
            const auto ending = endOfTag(rest);
            const auto length = std::min(rest.find(ending), rest.size());
            if (++tags <= mostTags)
                kept += rewrittenTag(rest.substr(1, length - 1));
            at += length + ending.size();
        }
    }
    return kept;
}

} // namespace nautelo
