/*
 * Turns positions into the text of a GPS log: each fix becomes one RMC sentence, an interval after
 * the one before, and the lines are joined in order.
 */
#include "support/services/NmeaTrack.h"

#include "common/Numbers.h"

#include <cmath>

namespace nautelo::test {
namespace {

/// NMEA's "ddmm.mmmm".
std::string degreesAndMinutes(double angle)
{
    // Rounding the total minutes before they are split lets 59.99999 carry into the next degree
    // instead of printing as 60.0000. For 22.28 the total is 1336.8, which gives 2216.8000; the
    // sign is dropped.
    const double minutes = roundedTo(std::abs(angle) * 60, 4);
    return fixedDecimal(100 * std::floor(minutes / 60) + std::fmod(minutes, 60), 4);
}

std::string timeField(std::chrono::milliseconds time)
{
    const auto hundredths = static_cast<int>(time.count() / 10);
    return leadingZero(hundredths / 360000) + leadingZero(hundredths / 6000 % 60)
           + leadingZero(hundredths / 100 % 60) + '.' + leadingZero(hundredths % 100);
}

std::string sentence(const std::string& fields)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    int checksum = 0;
    // The checksum covers just the characters between the dollar sign and the star.
    for (const char character : fields)
        checksum ^= character;
    return '$' + fields + '*' + hex[checksum / 16] + hex[checksum % 16] + "\r\n";
}

} // namespace

std::vector<GeoPoint> straightLine(GeoPoint from, GeoPoint to, int count)
{
    std::vector<GeoPoint> points;
    for (int point = 0; point < count; ++point) {
        // Both ends count, so ten points make nine steps. A count of 1 would divide zero by zero,
        // so a line needs at least 2.
        const double share = static_cast<double>(point) / (count - 1);
        points.push_back({std::lerp(from.latitude, to.latitude, share),
                          std::lerp(from.longitude, to.longitude, share)});
    }
    return points;
}

std::string nmeaTrack(const std::vector<GeoPoint>& fixes, std::chrono::milliseconds interval)
{
    std::string track;
    std::chrono::milliseconds time = std::chrono::hours(1);
    for (const GeoPoint& fix : fixes) {
        track += sentence("GPRMC," + timeField(time) + ",A," + degreesAndMinutes(fix.latitude)
                          + ",S," + degreesAndMinutes(fix.longitude) + ",E,,,301224,,,A");
        time += interval;
    }
    return track;
}

} // namespace nautelo::test
