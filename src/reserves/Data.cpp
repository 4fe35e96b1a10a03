/*
 * Loads the reserve outlines from GeoJSON into a table by field number, and tests whether a point
 * lies inside one. Holes are merged into a single vertex list, which the even-odd test can take as
 * it is.
 */
#include "reserves/Data.h"

#include "common/Numbers.h"
#include "reserves/GeoJson.h"

namespace nautelo {
namespace {

constexpr int firstField = 11;
constexpr int unusedField = 40;
constexpr int lastField = 49;

std::optional<int> fieldNumber(std::string_view field)
{
    constexpr std::string_view prefix = "polygon";
    return field.starts_with(prefix) ? parseInteger(field.substr(prefix.size())) : std::nullopt;
}

/// The way to each hole is walked there and back, so that its crossings cancel.
Polygon joined(const Shape& rings)
{
    // An outer ring A B C A with a hole P Q R P becomes A B C A P Q R P A.
    Polygon polygon;
    for (const auto& ring : rings) {
        polygon.insert(polygon.end(), ring.begin(), ring.end());
        if (&ring != &rings.front())
            polygon.push_back(rings.front().front());
    }
    return polygon;
}

} // namespace

bool isUserIntersect(GeoPoint point, std::span<const GeoPoint> polygon)
{
    const auto [x, y] = point;
    bool inside = false;
    // Each edge runs from j to i, starting with the closing one. For an empty polygon the index
    // wraps, but the loop does not run.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const auto [xi, yi] = polygon[i];
        const auto [xj, yj] = polygon[j];
        // The first test passes only if the ends lie on different sides of y, so yj - yi cannot be
        // zero. Counting an end at y as not above it keeps a shared vertex from being counted
        // twice.
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            inside = !inside;
    }
    return inside;
}

Data::Data()
{
    for (int field = firstField; field <= lastField; ++field) {
        if (field != unusedField)
            m_areas[field] = {};
    }
}

Result<Data> Data::parse(std::string_view geoJson)
{
    auto features = parseFeatures(geoJson);
    if (!features)
        return features.error();
    Data data;
    for (auto& feature : *features) {
        // Zero is no key of the table, so a feature without a usable number is passed over.
        const auto area = data.m_areas.find(fieldNumber(feature.texts["field"]).value_or(0));
        if (area != data.m_areas.end())
            area->second = joined(feature.shapes.front());
    }
    return data;
}

} // namespace nautelo
