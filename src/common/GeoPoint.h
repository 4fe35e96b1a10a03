#pragma once

namespace nautelo {

/// A place in decimal degrees on WGS 84, south and west negative.
struct GeoPoint {
    double latitude = 0;
    double longitude = 0;

    bool operator==(const GeoPoint&) const = default;
};

} // namespace nautelo
