#pragma once

#include "common/GeoPoint.h"
#include "common/Result.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nautelo {

/// Four vertices or more, the last of which repeats the first.
using Ring = std::vector<GeoPoint>;
/// An outer ring, then its holes.
using Shape = std::vector<Ring>;

struct Feature {
    /// The properties whose values are texts.
    std::map<std::string, std::string> texts;
    /// At least one.
    std::vector<Shape> shapes;
};

/// Reads a GeoJSON collection of Polygon and MultiPolygon features.
Result<std::vector<Feature>> parseFeatures(std::string_view geoJson);

/// Writes them as such a collection, to six decimals: about ten centimetres.
std::string writeFeatures(const std::vector<Feature>& features);

} // namespace nautelo
