/*
 * Finds a picture's packaged file and reads its proportions from the SVG text, without rendering
 * it.
 */
#include "guides/Pictures.h"

#include "common/Numbers.h"
#include "common/Text.h"

namespace nautelo {

std::string picturePath(std::string_view picture)
{
    return "assets/pictures/" + std::string(picture) + ".svg";
}

double aspectRatio(std::string_view svg)
{
    constexpr double usual = 400.0 / 240.0;
    constexpr std::string_view attribute = "viewBox=\"";
    const auto start = svg.find(attribute);
    if (start == std::string_view::npos)
        return usual;

    svg.remove_prefix(start + attribute.size());
    const auto box = split(svg.substr(0, svg.find('"')), " ");
    // The four numbers must be parted by single spaces: "0 0 300 200" gives 1.5, while commas lead
    // to the usual ratio.
    if (box.size() != 4)
        return usual;
    const double width = parseNumber(box[2]).value_or(0);
    const double height = parseNumber(box[3]).value_or(0);
    // Unreadable sizes count as 0 and fall back too, which also avoids dividing by zero.
    return width > 0 && height > 0 ? width / height : usual;
}

} // namespace nautelo
