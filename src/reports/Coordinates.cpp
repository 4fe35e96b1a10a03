/*
 * Formats coordinates for people to read and checks coordinates that people typed. Both directions
 * work in signed decimal degrees.
 */
#include "reports/Coordinates.h"

#include "common/Numbers.h"

#include <cmath>

namespace nautelo {

double myRounding(double value, int decimals)
{
    // Adding 0.5 before the floor sends halves towards positive infinity, so 2.5 becomes 3 but
    // -2.5 becomes -2 at zero decimals.
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale + 0.5) / scale;
}

std::string toDMS(double value)
{
    constexpr int decimals = 4;
    // Rounded before it is divided, so that seconds which round to 60 carry into the minutes.
    const double arcSeconds = myRounding(std::abs(value) * 3600, decimals);
    // For -22.276, arcSeconds is 80193.6: 22 whole degrees leave 993.6, which is 16 minutes and
    // 33.6 seconds.
    const double degrees = std::floor(arcSeconds / 3600);
    const double minutes = std::floor(std::fmod(arcSeconds, 3600) / 60);
    // The remainder carries binary noise, which a second rounding keeps out of the text.
    const double seconds = myRounding(std::fmod(arcSeconds, 60), decimals);
    // A tiny negative value that rounds to zero gets no minus sign.
    const std::string sign = value < 0 && arcSeconds > 0 ? "-" : "";
    return sign + shortestDecimal(degrees) + "° " + shortestDecimal(minutes) + "' "
           + shortestDecimal(seconds) + '"';
}

Result<GeoPoint> parseCoordinates(std::string_view latitude, std::string_view longitude)
{
    const auto north = parseNumber(latitude);
    const auto east = parseNumber(longitude);
    if (!north || !east || std::abs(*north) > 90 || std::abs(*east) > 180)
        return Error{"not a latitude and a longitude"};
    return GeoPoint{*north, *east};
}

} // namespace nautelo
