/*
 * Stateless helpers that search plain bulletin text; a part cut out of it is a view into the
 * caller's text, not a copy.
 */
#include "weather/BulletinText.h"

#include "common/Text.h"

#include <algorithm>

namespace nautelo {

std::string joinLines(std::string_view text)
{
    return replaceAll(text, "\n", ",");
}

std::optional<std::string_view> textAfter(std::string_view text, std::string_view mark,
                                          std::initializer_list<std::string_view> ends)
{
    const auto start = text.find(mark);
    if (start == std::string_view::npos)
        return std::nullopt;
    text.remove_prefix(start + mark.size());
    std::size_t length = text.size();
    for (const auto end : ends) {
        // An end that does not occur yields npos, the largest size, so min keeps the length.
        if (!end.empty())
            length = std::min(length, text.find(end));
    }
    return text.substr(0, length);
}

bool isSpecialBulletinCurrent(std::string_view text)
{
    return contains(text, "Situation générale");
}

} // namespace nautelo
