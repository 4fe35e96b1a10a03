#pragma once

#include "common/GeoPoint.h"

#include <chrono>
#include <string>
#include <vector>

namespace nautelo::test {

inline constexpr GeoPoint noumeaHarbour{-22.28, 166.425};
/// Inside its reserve.
inline constexpr GeoPoint ilotMaitre{-22.336, 166.409};

/// That many evenly spaced points, both ends among them.
std::vector<GeoPoint> straightLine(GeoPoint from, GeoPoint to, int count);

/// What a receiver would have recorded of fixes that far apart, in New Caledonia's hemispheres.
std::string nmeaTrack(const std::vector<GeoPoint>& fixes, std::chrono::milliseconds interval);

} // namespace nautelo::test
