/*
 * Checks the packaged sun and moon tables row by row against positions computed here. Julian days
 * feed the sun's position; sunrise and sunset are solved from it by iteration, and the moon's lit
 * share comes from the angle between moon and sun. The test first gathers each city's coordinates,
 * then walks both tables, holding times to a minute and the moon to half a point.
 */
#include "common/Numbers.h"
#include "common/Text.h"
#include "device/Device.h"
#include "tides/Cities.h"
#include "tides/DayTable.h"
#include "tides/DayText.h"
#include "tides/HarmonicConstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nautelo {
namespace {

// A second ephemeris, written from the low-precision formulas of Meeus' "Astronomical Algorithms"
// (the sun of chapter 25, the moon of chapter 47 cut to its larger terms), to check the tables
// against something other than what made them.

constexpr double degree = std::numbers::pi / 180;
constexpr double secondsPerDay = 86'400;
constexpr double terrestrialLead = 69; // Seconds by which terrestrial time ran ahead in the 2020s.

double sinDeg(double angle)
{
    return std::sin(angle * degree);
}

double cosDeg(double angle)
{
    return std::cos(angle * degree);
}

/// The Julian day of a moment of the day, in seconds after midnight UTC.
double julianDay(Date day, double utcSeconds)
{
    // Julian days change at noon, so midnight of 1 January 1970 falls on a half.
    constexpr double unixEpoch = 2440587.5;
    return unixEpoch + static_cast<double>(std::chrono::sys_days(day).time_since_epoch().count())
           + utcSeconds / secondsPerDay;
}

double centuries(double julian)
{
    // Counts from noon of 1 January 2000, in centuries of 36525 days; earlier moments come out
    // negative.
    return (julian - 2451545) / 36525;
}

struct Sun {
    double declination;    // Degrees.
    double equationOfTime; // Minutes.
    double longitude;      // Apparent, in degrees.
    double distance;       // Kilometres.
};

Sun sunAt(double julian)
{
    const double t = centuries(julian);
    const double meanLongitude = std::fmod(280.46646 + t * (36000.76983 + 0.0003032 * t), 360);
    const double anomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
    const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
    // What the elliptical orbit adds to the mean longitude; added to the anomaly as well, it gives
    // the true anomaly that the distance needs.
    const double centre = sinDeg(anomaly) * (1.914602 - t * (0.004817 + 0.000014 * t))
                          + sinDeg(2 * anomaly) * (0.019993 - 0.000101 * t)
                          + sinDeg(3 * anomaly) * 0.000289;
    const double node = 125.04 - 1934.136 * t;
    const double longitude = meanLongitude + centre - 0.00569 - 0.00478 * sinDeg(node);
    const double obliquity =
        23 + (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60
        + 0.00256 * cosDeg(node);
    const double y = std::pow(std::tan(obliquity / 2 * degree), 2);
    // The bracket is in radians; dividing by degree gives degrees, and the sky turns one degree in
    // 4 minutes.
    const double equationOfTime =
        4 / degree
        * (y * sinDeg(2 * meanLongitude) - 2 * e * sinDeg(anomaly)
           + 4 * e * y * sinDeg(anomaly) * cosDeg(2 * meanLongitude)
           - 0.5 * y * y * sinDeg(4 * meanLongitude) - 1.25 * e * e * sinDeg(2 * anomaly));
    const double astronomicalUnit = 149'597'870.7;
    return {std::asin(sinDeg(obliquity) * sinDeg(longitude)) / degree, equationOfTime, longitude,
            astronomicalUnit * 1.000001018 * (1 - e * e) / (1 + e * cosDeg(anomaly + centre))};
}

/// Seconds after the day's midnight in Nouméa at which the upper limb of the sun meets the horizon,
/// with 34' of refraction.
double sunEvent(Date day, double latitude, double longitude, bool rising)
{
    // 90 degrees plus about 50 minutes of arc: the refraction, and 16 for the sun's half-width.
    constexpr double zenith = 90.833;
    // Starts from 06:00 or 18:00 local time, 11 hours ahead of UTC. Sunrise gives -300, which is
    // 19:00 UTC of the day before; the Julian day takes negative seconds as they are.
    double utcMinutes = (rising ? 6 : 18) * 60 - 11 * 60;
    // The declination and the equation of time depend on the moment being sought, so each pass
    // takes them at the latest estimate.
    for (int pass = 0; pass < 4; ++pass) {
        const Sun sun = sunAt(julianDay(day, utcMinutes * 60));
        const double hourAngle =
            std::acos(cosDeg(zenith) / (cosDeg(latitude) * cosDeg(sun.declination))
                      - std::tan(latitude * degree) * std::tan(sun.declination * degree))
            / degree;
        // Four minutes for each degree, with noon UTC at 720. At longitude 166.45, with an hour
        // angle of 90 and no equation of time, sunrise is 720 - 1025.8 = -305.8, or 05:54 in
        // Nouméa.
        utcMinutes = 720 - 4 * (longitude + (rising ? hourAngle : -hourAngle)) - sun.equationOfTime;
    }
    return (utcMinutes + 11 * 60) * 60;
}

/// The lit share of the moon, in per cent, and whether it wanes.
Moon moonAt(double julian)
{
    const double t = centuries(julian + terrestrialLead / secondsPerDay);
    const double meanLongitude = 218.3164477 + 481267.88123421 * t;
    const double elongation = 297.8501921 + 445267.1114034 * t;
    const double sunAnomaly = 357.5291092 + 35999.0502909 * t;
    const double anomaly = 134.9633964 + 477198.8675055 * t;
    const double latitudeArgument = 93.2720950 + 483202.0175233 * t;
    const double e = 1 - 0.002516 * t;

    // Multiples of D, M, M' and F, then the longitude's sine term and the distance's cosine term.
    struct Term {
        // Longitudes are in millionths of a degree and distances in metres, hence the divisions
        // after the sums: the first term swings the longitude by 6.288774 degrees.
        int d, m, mp, f;
        double longitude, distance;
    };
    // clang-format off
    constexpr Term terms[] = {
        {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111},
        {2, 0, 0, 0, 658314, -2955968},   {0, 0, 2, 0, 213618, -569925},
        {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
        {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},
        {2, 0, 1, 0, 53322, -170733},     {2, -1, 0, 0, 45758, -204586},
        {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
        {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},
        {0, 0, 1, 2, -12528, 0},          {0, 0, 1, -2, 10980, 79661},
        {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
        {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},
        {2, 1, 0, 0, -6766, 30824},       {1, 0, -1, 0, -5163, -8379},
        {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    };
    // clang-format on
    double longitudeSum = 0;
    double distanceSum = 0;
    for (const Term& term : terms) {
        const double argument = term.d * elongation + term.m * sunAnomaly + term.mp * anomaly
                                + term.f * latitudeArgument;
        // Terms with the sun's anomaly shrink with the eccentricity of the Earth's orbit; with m
        // at 0 the factor is 1.
        const double factor = std::pow(e, std::abs(term.m));
        longitudeSum += term.longitude * factor * sinDeg(argument);
        distanceSum += term.distance * factor * cosDeg(argument);
    }
    longitudeSum += 3958 * sinDeg(119.75 + 131.849 * t)
                    + 1962 * sinDeg(meanLongitude - latitudeArgument)
                    + 318 * sinDeg(53.09 + 479264.290 * t);
    const double latitude =
        (5128122 * sinDeg(latitudeArgument) + 280602 * sinDeg(anomaly + latitudeArgument)
         + 277693 * sinDeg(anomaly - latitudeArgument)
         + 173237 * sinDeg(2 * elongation - latitudeArgument))
        / 1e6;
    const double node = 125.04 - 1934.136 * t;
    const double longitude = meanLongitude + longitudeSum / 1e6 - 0.00478 * sinDeg(node);
    const double distance = 385000.56 + distanceSum / 1000;

    const Sun sun = sunAt(julian);
    // The sun's latitude is taken as zero, which leaves just these two cosines.
    const double apart = std::acos(cosDeg(latitude) * cosDeg(longitude - sun.longitude));
    // The angle between sun and Earth as seen from the moon. At new moon it is near 180 degrees
    // and the lit share near 0; at full moon it is near 0 and the share near 100.
    const double phaseAngle =
        std::atan2(sun.distance * std::sin(apart), distance - sun.distance * std::cos(apart));
    // The remainder lies between -180 and 180: a moon 270 degrees ahead of the sun counts as 90
    // behind, so it wanes.
    return {50 * (1 + std::cos(phaseAngle)), std::remainder(longitude - sun.longitude, 360) < 0};
}

/// "21 06 S" in degrees.
double angle(const std::string& text)
{
    const auto words = split(text, " ");
    const double degrees = *parseNumber(words.at(0)) + *parseNumber(words.at(1)) / 60;
    return words.at(2) == "S" || words.at(2) == "W" ? -degrees : degrees;
}

double secondsOf(const std::string& clock)
{
    // Takes hours and minutes by position, so both need two digits: "05:42" is 20520.
    return *parseNumber(clock.substr(0, 2)) * 3600 + *parseNumber(clock.substr(3, 2)) * 60;
}

TEST(SunAndMoon, EveryRowAgreesWithASecondEphemeris)
{
    const DiskFolder package(packageFolder());
    const std::string tideData = *package.read(localTideDataFile);
    // Rows without a city name use these coordinates.
    std::map<std::string, std::pair<double, double>, std::less<>> places{{"", {-22.276, 166.45}}};
    for (const City& city : cities()) {
        const auto port = *parseXmlData(tideData, city.label);
        places[std::string(city.label)] = {angle(port.la), angle(port.lo)};
    }

    double sunWorst = 0;
    double moonWorst = 0;
    int rows = 0;
    for (const char* file : {"assets/soleil.xml", "assets/horaires3.xml"}) {
        const DayTable table = *parseDayTable(*package.read(file));
        for (const DayRow& row : table.rows) {
            if (row.date.find('/') == std::string::npos)
                continue; // The same day in the calendar's form.
            SCOPED_TRACE(row.city + ' ' + row.date);
            const Date day = *parseDayText(row.date);
            const auto [latitude, longitude] = places.at(row.city);
            for (const bool rising : {true, false}) {
                const double error = secondsOf(rising ? row.lever : row.coucher)
                                     - sunEvent(day, latitude, longitude, rising);
                ASSERT_LE(std::abs(error), 60);
                sunWorst = std::max(sunWorst, std::abs(error));
            }
            // One hour after midnight UTC is noon in Nouméa.
            const Moon noon = moonAt(julianDay(day, 1 * 3600));
            ASSERT_TRUE(row.moon);
            ASSERT_NEAR(row.moon->percentage, noon.percentage, 0.5);
            // The waning flag flips at new and full moon, and the two ephemerides may put that
            // moment on different sides of noon.
            if (std::min(noon.percentage, 100 - noon.percentage) > 0.5) {
                ASSERT_EQ(row.moon->waning, noon.waning);
            }
            moonWorst = std::max(moonWorst, std::abs(row.moon->percentage - noon.percentage));
            ++rows;
        }
    }
    // Keeps the test from passing on nearly empty tables: more than 11680 rows must have been
    // compared.
    EXPECT_GT(rows, 4 * 365 * 8);
    RecordProperty("sun_worst_seconds", std::to_string(sunWorst));
    RecordProperty("moon_worst_points", std::to_string(moonWorst));
}

} // namespace
} // namespace nautelo
