#include "Ephemeris.h"

#include <libnova/libnova.h>

#include <cmath>
#include <map>

namespace nautelo {
namespace {

constexpr double minutesPerDay = 24 * 60;

/// The Julian day of the midnight that starts the day in Nouméa.
double julianMidnight(Date day)
{
    constexpr double unixEpoch = 2440587.5;
    const auto days = std::chrono::sys_days(day).time_since_epoch().count();
    return unixEpoch + static_cast<double>(days)
           - static_cast<double>(noumeaUtcOffset.count()) / 24;
}

/// libnova places the sun for the year 2000; left there, sunrise would be some 90 seconds out.
/// Every port asks for the same few moments of each day, so the answers are kept.
void sunOfDate(double julianDay, ln_equ_posn* position)
{
    static std::map<double, ln_equ_posn> known;
    const auto [entry, isNew] = known.try_emplace(julianDay);
    if (isNew) {
        ln_equ_posn inYear2000{};
        ln_get_solar_equ_coords(julianDay, &inYear2000);
        ln_get_equ_prec(&inYear2000, julianDay, &entry->second);
    }
    *position = entry->second;
}

/// How far the moon stands east of the sun along the ecliptic, from 0 to 360 degrees.
double elongation(double julianDay)
{
    constexpr double smallestTerm = 1e-5; // Of the lunar series; it only saves time.
    ln_lnlat_posn moon{};
    ln_lnlat_posn sun{};
    ln_get_lunar_ecl_coords(julianDay, &moon, smallestTerm);
    ln_get_solar_ecl_coords(julianDay, &sun);
    return ln_range_degrees(moon.lng - sun.lng);
}

} // namespace

Daylight daylight(GeoPoint place, Date day)
{
    const double midnight = julianMidnight(day);
    ln_lnlat_posn observer{.lng = place.longitude, .lat = place.latitude};
    ln_rst_time times{};
    ln_get_body_next_rst_horizon(midnight, &observer, sunOfDate, LN_SOLAR_STANDART_HORIZON, &times);
    const auto onTheClock = [midnight](double julianDay) {
        return TimeOfDay(std::lround((julianDay - midnight) * minutesPerDay));
    };
    return {onTheClock(times.rise), onTheClock(times.set)};
}

Moon moonAtNoon(Date day)
{
    static std::map<Date, Moon> known;
    const auto [entry, isNew] = known.try_emplace(day);
    if (isNew) {
        const double noon = julianMidnight(day) + 0.5;
        entry->second = {100 * ln_get_lunar_disk(noon), elongation(noon) >= 180};
    }
    return entry->second;
}

} // namespace nautelo
