/*
 * Reads and writes collections of polygons as GeoJSON. Reading descends from features through
 * shapes and rings to vertices, and each level hands an unset value up when something below it is
 * malformed. One bad vertex therefore rejects the whole collection, not just its feature.
 * Malformed input is reported as an error, without exceptions from the parser.
 */
#include "reserves/GeoJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace nautelo {
namespace {

using Json = nlohmann::json;

/// Null when there is no such member.
const Json& member(const Json& object, const char* name)
{
    // Static, because a reference to it is returned. Looking up a member in a null value finds
    // nothing either, so lookups can be chained without checks.
    static const Json none;
    const auto found = object.find(name);
    return found == object.end() ? none : *found;
}

/// Unset unless the list has elements and `read` takes every one of them.
template <typename T>
std::optional<std::vector<T>> readList(const Json& list, std::optional<T> (*read)(const Json&))
{
    if (!list.is_array() || list.empty())
        return std::nullopt;
    std::vector<T> values;
    for (const auto& element : list) {
        auto value = read(element);
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

std::optional<GeoPoint> readVertex(const Json& pair)
{
    // Further elements, such as an altitude, are ignored.
    if (!pair.is_array() || pair.size() < 2 || !pair[0].is_number() || !pair[1].is_number())
        return std::nullopt;
    // GeoJSON puts the longitude first: [166.4, -22.3] has the latitude -22.3.
    return GeoPoint{.latitude = pair[1].get<double>(), .longitude = pair[0].get<double>()};
}

std::optional<Ring> readRing(const Json& list)
{
    auto ring = readList(list, readVertex);
    // The closing vertex must equal the first exactly, so the smallest ring is a triangle of four
    // entries.
    return ring && ring->size() >= 4 && ring->front() == ring->back() ? ring : std::nullopt;
}

std::optional<Shape> readShape(const Json& list)
{
    return readList(list, readRing);
}

std::optional<Feature> readFeature(const Json& json)
{
    const Json& geometry = member(json, "geometry");
    const Json& coordinates = member(geometry, "coordinates");
    Feature feature;
    // A Polygon is stored as a single shape, so that callers handle one form only. A malformed
    // MultiPolygon yields an empty list, which the check below rejects along with other geometry
    // types.
    if (member(geometry, "type") == "MultiPolygon")
        feature.shapes = readList(coordinates, readShape).value_or(std::vector<Shape>{});
    else if (auto shape = readShape(coordinates); shape && member(geometry, "type") == "Polygon")
        feature.shapes.push_back(std::move(*shape));
    if (feature.shapes.empty())
        return std::nullopt;

    // Missing or null properties give no iterations; numbers and other values that are not texts
    // are dropped.
    for (const auto& property : member(json, "properties").items()) {
        if (property.value().is_string())
            feature.texts[property.key()] = property.value().get<std::string>();
    }
    return feature;
}

Json writeShape(const Shape& shape)
{
    // Six decimals turn -22.2760004 into -22.276.
    const auto rounded = [](double degrees) { return std::round(degrees * 1e6) / 1e6; };
    Json rings = Json::array();
    for (const auto& ring : shape) {
        Json& vertices = rings.emplace_back(Json::array());
        for (const auto& vertex : ring)
            vertices.push_back({rounded(vertex.longitude), rounded(vertex.latitude)});
    }
    return rings;
}

} // namespace

Result<std::vector<Feature>> parseFeatures(std::string_view geoJson)
{
    // The parser is told not to throw, and its discarded result has no "features" to find. The
    // temporary document lives until the end of this statement, by which time the values have been
    // copied out.
    auto features = readList(member(Json::parse(geoJson, nullptr, false), "features"), readFeature);
    if (!features)
        return Error{"not a GeoJSON collection of polygons"};
    return std::move(*features);
}

std::string writeFeatures(const std::vector<Feature>& features)
{
    // Each feature is written as a MultiPolygon, even if it was read as a Polygon. An empty list
    // gives a valid collection, but parseFeatures would refuse it.
    Json list = Json::array();
    for (const auto& feature : features) {
        Json shapes = Json::array();
        for (const auto& shape : feature.shapes)
            shapes.push_back(writeShape(shape));
        list.push_back({{"type", "Feature"},
                        {"properties", feature.texts},
                        {"geometry", {{"type", "MultiPolygon"}, {"coordinates", shapes}}}});
    }
    // Characters outside ASCII are escaped, and invalid UTF-8 is replaced instead of throwing.
    return Json{{"type", "FeatureCollection"}, {"features", list}}.dump(
        -1, ' ', true, Json::error_handler_t::replace);
}

} // namespace nautelo
