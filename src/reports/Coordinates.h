#pragma once

#include "common/GeoPoint.h"
#include "common/Result.h"

#include <string>
#include <string_view>

namespace nautelo {

/// The value to that many decimals; a half rounds up.
double myRounding(double value, int decimals);

/// Decimal degrees as degrees, minutes and seconds: -22.276 is -22° 16' 33.6".
std::string toDMS(double value);

/// The place that two texts in decimal degrees name. Fails unless both are numbers in range.
Result<GeoPoint> parseCoordinates(std::string_view latitude, std::string_view longitude);

} // namespace nautelo
