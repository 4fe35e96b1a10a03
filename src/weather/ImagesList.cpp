/*
 * Cuts three picture paths out of one text, each by the separator that comes before it.
 */
#include "weather/ImagesList.h"

#include "common/Text.h"
#include "weather/BulletinText.h"

namespace nautelo {

PicturePaths readImagesList(std::string_view list)
{
    constexpr std::string_view first = "image1_noumea = ";
    constexpr std::string_view second = ". image2_noumea = ";
    constexpr std::string_view third = ". image3_noumea = ";

    // Commas become spaces so that ".,image2_noumea = " matches the second separator too.
    const std::string text = replaceAll(replaceAll(list, ",", " "), "\n\r", "");
    const auto pathAfter = [&](std::string_view separator) {
        // A missing separator empties its own path only.
        const auto path = trimmed(textAfter(text, separator, {first, second, third}).value_or(""));
        return std::string(path.starts_with('/') ? path : "");
    };
    return {pathAfter(first), pathAfter(second), pathAfter(third)};
}

} // namespace nautelo
