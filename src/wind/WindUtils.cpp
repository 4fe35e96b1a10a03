/*
 * Turns raw wind figures into knots, compass points and local dates with stateless functions,
 * where an unset time from unixTime2Date() can go straight to dateText().
 */
#include "wind/WindUtils.h"

#include "common/Numbers.h"

#include <array>
#include <cmath>

namespace nautelo::WindUtils {

double meters2knots(double speed)
{
    constexpr double METERS_TO_KNOTS = 1.94384449;
    return roundedTo(speed * METERS_TO_KNOTS, 2);
}

std::string_view degree2Compass(double degrees)
{
    constexpr std::array points{"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // Points are 22.5 degrees wide and N takes both ends of the circle. For 45, (45 - 11.25) /
    // 22.5 is 1.5, cut to 1, and adding 1 gives index 2, NE. NaN fails the comparison and gives
    // index 0.
    const bool awayFromNorth = degrees >= 11.25 && degrees < 348.75;
    return points[awayFromNorth ? static_cast<std::size_t>((degrees - 11.25) / 22.5) + 1 : 0];
}

std::optional<LocalTime> unixTime2Date(double seconds, std::chrono::seconds utcOffset)
{
    constexpr double calendarLimit = 9e11; // Its years stop at 32767.
    // NaN compares false with the limit, so it needs a test of its own; the two together keep
    // llround() within its range.
    if (std::isnan(seconds) || std::abs(seconds) > calendarLimit)
        return std::nullopt;
    return localTime(Instant(std::chrono::milliseconds(std::llround(seconds * 1000))), utcOffset);
}

std::string dateText(const std::optional<LocalTime>& time)
{
    constexpr std::array weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    constexpr std::array months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (!time)
        return "Invalid Date";
    const Date date = time->date;
    return std::string(weekdays[weekdayIndex(date)]) + ' ' + months[monthIndex(date)] + ' '
           + std::to_string(dayOfMonth(date)) + ' ' + std::to_string(yearOf(date));
}

} // namespace nautelo::WindUtils
