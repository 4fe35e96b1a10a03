/*
 * Checks how `Endpoints` builds addresses from the configured hosts, and what it gives when none
 * is configured.
 */
#include "settings/Endpoints.h"

#include <gtest/gtest.h>

namespace nautelo {
namespace {

constexpr const char* site = "file:///app/site";

TEST(Endpoints, ABareHostTakesEachRequestsSchemeAndAWrittenSchemeHolds)
{
    // The same bare host gets `http` for the bulletin and `https` for the map, so the scheme
    // belongs to the request and not to the host.
    const Endpoints bare({.makerHost = "example.org"}, site);
    EXPECT_EQ(bare.specialBulletin(), "http://example.org/bms.txt");
    EXPECT_EQ(bare.mapPage(), "https://example.org/maps/onlineMaps.html");
    EXPECT_EQ(bare.mapSignIn("t=1"), "https://example.org/maps/php/signIn.php?t=1");
    const Endpoints weather({.marineWeatherHost = "example.org", .marineWeatherKey = "k"}, site);
    EXPECT_EQ(weather.marineWeather("p"),
              "https://example.org/premium/v1/marine.ashx?key=k&q=p&format=xml");

    // The written scheme and port win over the map's usual `https`, and the closing slash is not
    // doubled before `maps`.
    const Endpoints written({.makerHost = "http://example.org:8080/"}, site);
    EXPECT_EQ(written.mapPage(), "http://example.org:8080/maps/onlineMaps.html");
}

TEST(Endpoints, WithoutSettingsThePackagedSiteAnswersAndTheRestIsUnset)
{
    const Endpoints endpoints({}, site);
    EXPECT_EQ(endpoints.weatherPicture("113"), "file:///app/site/weather/day/113.png");
    // Unlike the weather pictures, these have no packaged copy to fall back on.
    for (const Url& url :
         {endpoints.fishingCode(), endpoints.mapSignIn("t=1"), endpoints.distressRelay(),
          endpoints.marineWeather("-22%20166"), endpoints.observationService(),
          endpoints.storePage(), endpoints.sharePage(), endpoints.fishAppStorePage()})
        EXPECT_EQ(url, "");
}

} // namespace
} // namespace nautelo
