/*
 * Checks two conversions against tables: decimal degrees to degree, minute and second text, and a
 * pair of texts to a position, which is refused unless both are numbers in range.
 */
#include "reports/Coordinates.h"

#include <gtest/gtest.h>

namespace nautelo::test {
namespace {

TEST(Coordinates, DegreesMinutesAndSecondsCarryAndKeepTheirSign)
{
    // Rounded seconds carry upward: -21.99999999 becomes 22 whole degrees, not 21° 59' 60". -0.5
    // keeps its sign though its degrees are 0; a value that rounds to nothing loses it.
    const std::pair<double, const char*> cases[] = {
        {-22.276, "-22° 16' 33.6\""},
        {166.43612345, "166° 26' 10.0444\""},
        {166.45, "166° 27' 0\""},
        {-21.99999999, "-22° 0' 0\""},
        {-0.5, "-0° 30' 0\""},
        {-0.000000001, "0° 0' 0\""},
        {0, "0° 0' 0\""},
        {167, "167° 0' 0\""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(toDMS(value), text);
}

TEST(Coordinates, OnlyNumbersInRangeAreAPosition)
{
    EXPECT_EQ(*parseCoordinates(" -22.3", "166.4\n"), (GeoPoint{-22.3, 166.4}));
    EXPECT_TRUE(parseCoordinates("-90", "180"));

    const std::pair<const char*, const char*> refused[] = {
        {"166.4", "-22.3"}, {"-22", "180.1"}, {"", "166"},
        {"-22", "NaN"},     {"-22,3", "166"}, {"127.0.0.1/mapAcanthaster/", "166"},
    };
    for (const auto& [latitude, longitude] : refused)
        EXPECT_FALSE(parseCoordinates(latitude, longitude)) << latitude << ' ' << longitude;
}

} // namespace
} // namespace nautelo::test
