#pragma once

#include "common/GeoPoint.h"
#include "common/Result.h"

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace nautelo {

/// Vertices, the last of which joins the first. Closed rings that follow the first are holes.
using Polygon = std::vector<GeoPoint>;

/// The even-odd rule, with a ray that runs north from the point.
bool isUserIntersect(GeoPoint point, std::span<const GeoPoint> polygon);

/// The outlines of the marine reserves, in the fields "polygon11" to "polygon49".
class Data {
public:
    /// Where the build puts the outlines, in the app's package.
    static constexpr std::string_view packagedFile = "assets/reserves/reserves.geojson";

    /// Every polygon is empty.
    Data();
    /// Features without a field are passed over.
    static Result<Data> parse(std::string_view geoJson);

    /// By field number. 45 is empty, and 40 is no area.
    const std::map<int, Polygon>& areas() const { return m_areas; }

private:
    std::map<int, Polygon> m_areas;
};

} // namespace nautelo
