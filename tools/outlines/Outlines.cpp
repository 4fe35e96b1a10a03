/*
 * Turns the table of reserves into outlines and swaps their rough shapes for official ones. Each
 * table row becomes a feature whose ring comes from its corners or its box. That ring then serves
 * only to find the official shape of the same name that fits it best. The shapes chosen are
 * remembered by address, so the list of limits must stay in place until the unchosen ones have
 * been added as outlines of their own.
 */
#include "Outlines.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace nautelo {
namespace {

// A shape at exactly this distance still counts. The error message in withOfficialLimits spells
// out the 2 km, so change both together.
constexpr double maxKilometres = 2;
// Holds for latitude; 2 km is then about 0.018 degrees. Degrees of longitude are shorter and are
// scaled in kilometresApart.
constexpr double kilometresPerDegree = 111.2;

// The order is that of the table's columns. Count must stay last: its value, 10, is the number of
// cells that parseRow demands.
enum Column { Field, Name, Kind, Province, South, North, West, East, OfficialName, Corners, Count };

/// From latitudes and longitudes in turn.
std::optional<Ring> parseRing(const std::vector<std::string_view>& numbers)
{
    Ring ring;
    for (std::size_t at = 0; at + 1 < numbers.size(); at += 2) {
        const auto latitude = parseNumber(numbers[at]);
        const auto longitude = parseNumber(numbers[at + 1]);
        if (!latitude || !longitude)
            return std::nullopt;
        ring.push_back({*latitude, *longitude});
    }
    // Three corners and the closing point make four positions, the least that GeoJSON allows in a
    // ring, whose last position must repeat its first.
    if (ring.size() < 3)
        return std::nullopt;
    ring.push_back(ring.front());
    return ring;
}

std::optional<Feature> parseRow(const std::vector<std::string_view>& row)
{
    if (row.size() != Count)
        return std::nullopt;
    // The corners go round the box from the south-west through the south-east, so that the sides
    // don't cross. Latitude comes first, as parseRing expects.
    const std::vector box{row[South], row[West], row[South], row[East],
                          row[North], row[East], row[North], row[West]};
    const auto ring = parseRing(row[Corners].empty() ? box : split(row[Corners], " "));
    if (!ring)
        return std::nullopt;
    return Feature{.texts = {{"field", std::string(row[Field])},
                             {"name", std::string(row[Name])},
                             {"kind", std::string(row[Kind])},
                             {"official_name", std::string(row[OfficialName])},
                             {"limits", "approximate"}},
                   .shapes = {Shape{*ring}}};
}

/// The largest gap between a side of one shape's bounding box and the same side of the other's.
double kilometresApart(const Shape& one, const Shape& other)
{
    // Comparing sides, not centres, also tells apart shapes of different size around one centre.
    // Only the outer ring counts, and it must not be empty. Latitudes from -22.30 to -22.20
    // against -22.31 to -22.21 give 0.01 degrees, or 1.1 km.
    const auto gap = [&](double GeoPoint::*axis) {
        const auto ours = std::ranges::minmax(one.front(), {}, axis);
        const auto theirs = std::ranges::minmax(other.front(), {}, axis);
        return std::max(std::abs(ours.min.*axis - theirs.min.*axis),
                        std::abs(ours.max.*axis - theirs.max.*axis));
    };
    const double narrowing = std::cos(one.front().front().latitude * std::numbers::pi / 180);
    return kilometresPerDegree
           * std::max(gap(&GeoPoint::latitude), gap(&GeoPoint::longitude) * narrowing);
}

// The result points into the limits, or is null when none has the right name within reach.
const Shape* nearestShape(Feature& outline, std::vector<Feature>& limits)
{
    const Shape* nearest = nullptr;
    double least = maxKilometres;
    for (auto& limit : limits) {
        for (const auto& shape : limit.shapes) {
            const double distance = kilometresApart(outline.shapes.front(), shape);
            if (limit.texts["nom"] == outline.texts["official_name"] && distance <= least) {
                least = distance;
                nearest = &shape;
            }
        }
    }
    return nearest;
}

Feature outlineWithoutField(Feature& limit, const Shape& shape)
{
    // "Réserve naturelle (Nouvelle-Calédonie, Province Sud)"
    const auto& designation = limit.texts["designation"];
    const auto& spelt = limit.texts["mpa_oriname"];
    // The kind is cut before " (", which leaves "Réserve naturelle" here; without a bracket the
    // whole text stays.
    return {.texts = {{"name", spelt.empty() ? limit.texts["nom"] : spelt},
                      {"kind", designation.substr(0, designation.find(" ("))},
                      {"limits", "official"}},
            .shapes = {shape}};
}

} // namespace

Result<std::vector<Feature>> parseReserveTable(std::string_view csv)
{
    const auto lines = split(trimmed(csv), "\n");
    std::vector<Feature> outlines;
    for (std::size_t line = 1; line < lines.size(); ++line) {
        auto outline = parseRow(split(lines[line], ","));
        if (!outline)
            return Error{"line " + std::to_string(line + 1) + " of the table is faulty"};
        outlines.push_back(std::move(*outline));
    }
    return outlines;
}

Result<std::vector<Feature>> withOfficialLimits(std::vector<Feature> outlines,
                                                std::vector<Feature> limits)
{
    std::set<const Shape*> taken;
    for (auto& outline : outlines) {
        const Shape* shape = nearestShape(outline, limits);
        if (!shape)
            return Error{"no limit named " + outline.texts["official_name"]
                         + " lies within 2 km of the box of " + outline.texts["field"]};
        outline.shapes = {*shape};
        outline.texts["limits"] = "official";
        taken.insert(shape);
    }
    // The outlines may grow only now that the loop over them is done. A limit with several shapes
    // gives one outline for each shape not taken.
    for (auto& limit : limits) {
        for (const auto& shape : limit.shapes) {
            if (!taken.contains(&shape))
                outlines.push_back(outlineWithoutField(limit, shape));
        }
    }
    return outlines;
}

} // namespace nautelo
