/*
 * Runs the weather table screen of the real app against loopback services and checks what it shows
 * and what it asks for. A test shapes the world first, with replies held, served or failed, a
 * changed config or another clock time, and then opens the screen through the fixture. It then
 * compares texts, icons and the forecast requests. Requests are counted from the start of a test,
 * so `pointOfRequest(2)` also claims that exactly one request came before.
 */
#include "common/Text.h"
#include "screens/weather/RemotePictureView.h"
#include "screens/weather/WeatherTest.h"

namespace nautelo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

struct WeatherTable : WeatherTest {
    /// Offline at start-up, home asks for no forecast of its own.
    void open(Language language = Language::French)
    {
        // Only the probe page fails. The forecast path keeps its own reply, so the table can still
        // load.
        app.setOnline(false);
        app.launchToHome(language);
        app.goTo(ScreenId::WeatherTable);
    }

    // Joins the eight cells of one day in a fixed order, so that one comparison covers them:
    // `column(1)` reads `date1`, `maxtemp_c1` and so on to `swell_day1`. A missing cell throws.
    std::string column(int number)
    {
        std::vector<std::string> texts;
        for (const char* row : {"date", "maxtemp_c", "mintemp_c", "avghumidity", "nuage_day",
                                "wind12_day", "wind15_day", "swell_day"})
            texts.push_back(app.text(row + std::to_string(number)));
        return join(texts, "|");
    }

    // The `shows` check has to come first, since `item` throws when no control has the name. The
    // name must be that of a `RemotePictureView`, because the cast does not verify it.
    bool hasIcon(const std::string& name)
    {
        return app.shows(name)
               && static_cast<RemotePictureView&>(app.item(name)).picture()->isLoaded();
    }

    bool untilIconsShow()
    {
        return app.until([&] { return hasIcon("icon1") && hasIcon("icon2") && hasIcon("icon3"); });
    }
};

TEST_F(WeatherTable, ShowsThreeDaysForNoumeaAtEveryEntry)
{
    // Held before the screen opens, so that the waiting text and its picture can be taken before
    // any figures arrive.
    app.web.hold(forecastPath);
    open();
    EXPECT_THAT(app.textsIn("noForecast"), HasSubstr("Pas encore de prévision"));
    app.picture("weather-waiting");
    app.web.release(forecastPath);

    ASSERT_TRUE(untilIconsShow());
    // This is the raw target, where the space between latitude and longitude is still `%20`.
    // `pointOfRequest` gives the decoded query, with a plain space.
    EXPECT_EQ(app.web.requests(forecastPath).at(0).target,
              forecastPath + ("?key=" + app.config.marineWeatherKey)
                  + "&q=-22.263915%20166.448731&format=xml");
    EXPECT_EQ(column(1), "Lundi 30|30 °C|24 °C|78%|10 %|15 nd ESE|16 nd SE|1.5 m");
    EXPECT_EQ(column(3), "Mercredi 1|28 °C|22 °C|82%|38 %|18 nd E|19 nd SSE|1.9 m");
    EXPECT_EQ(app.web.requests("/weather/day/353.png").size(), 1);
    EXPECT_EQ(app.settings().get(key::tableau_chosen), true);
    EXPECT_EQ(app.settings().get(key::bulletin_chosen), false);
    app.picture("weather-table");

    app.tap("aCb");
    app.picture("weather-communes");
    app.tap("dropDownList/Poingam");
    EXPECT_EQ(pointOfRequest(2), "-20.081510 164.020656");

    // The pick does not outlive the screen: opening the table again goes back to Noumea and sends
    // a third request.
    app.tap("closeAll");
    app.goTo(ScreenId::WeatherTable);
    EXPECT_EQ(app.text("aCb"), "Noumea");
    EXPECT_EQ(pointOfRequest(3), "-22.263915 166.448731");
}

TEST_F(WeatherTable, OnlyTheRowLabelsAreInEnglishAndThePackagedPicturesServeWithoutAServer)
{
    app.config.makerHost.clear();
    // Moves the clock and serves the weather for that day, so it must run before `open`. 29
    // December 2024 is a Sunday, and its name stays French below although the language is English.
    setTime({makeDate(2024, 12, 29), 9h});
    open(Language::English);
    ASSERT_TRUE(untilIconsShow());
    EXPECT_EQ(app.text("humidity"), "Humidity :");
    EXPECT_EQ(app.text("wind_three"), "Wind at 3");
    EXPECT_EQ(app.text("date1"), "Dimanche 29");
    app.picture("weather-table-english");
}

TEST_F(WeatherTable, WhatTheReplyLacksIsADashAndAPictureThatIsNoneStaysEmpty)
{
    app.web.serve(forecastPath, marineForecastReply(app.clock.local().date, 1));
    app.web.serve("/weather/day/116.png", portalPage());
    open();
    // Waits for the first and third icons only, since the second never loads and would use up the
    // whole wait.
    ASSERT_TRUE(app.until([&] { return hasIcon("icon1") && hasIcon("icon3"); }));
    EXPECT_EQ(column(2), "Mardi 31|29 °C|23 °C|80%|24 %|-|-|1.7 m");
    // Gives a late answer for the second picture time to arrive; otherwise the check below could
    // pass merely by being early.
    letEventsPass();
    EXPECT_FALSE(hasIcon("icon2"));
}

TEST_F(WeatherTable, AFailedPickSaysSoAndDoesNotKeepTheLastCommunesFigures)
{
    open();
    for (const Response& failure : {Response{.status = 503}, Response{}, Response{portalPage()},
                                    Response{marineErrorReply()}}) {
        // Each round must start with figures on show, or their absence after the failure would
        // prove nothing.
        ASSERT_TRUE(app.untilShown("date1"));
        app.web.respond(forecastPath, failure);
        app.pick("aCb", "Canala");
        ASSERT_TRUE(app.untilShown("noInternet_msg")) << failure.body;
        EXPECT_THAT(app.textsIn(), Not(HasSubstr("°C")));
        if (failure.status == 503)
            app.picture("weather-failed");
        app.tap("ok_will");
        EXPECT_EQ(app.screen(), ScreenId::Home);
        // The time stays the same; the call is there to serve the weather again, so that the next
        // round opens on a working forecast.
        setTime(app.clock.local());
        app.goTo(ScreenId::WeatherTable);
    }
    EXPECT_TRUE(app.debug.has("no internet"));
    // The forecast address carries the key, so a failure that logged the address would be caught
    // here.
    EXPECT_THAT(join(app.debug.lines, "\n"), Not(HasSubstr(app.config.marineWeatherKey)));
}

TEST_F(WeatherTable, WithoutAKeyNothingIsAsked)
{
    app.config.marineWeatherKey.clear();
    open();
    ASSERT_TRUE(app.untilShown("noInternet_msg"));
    EXPECT_EQ(app.textsIn("noForecast"), "Pas de prévision");
    EXPECT_THAT(app.web.requests(forecastPath), testing::IsEmpty());
}

TEST_F(WeatherTable, ThePositionButtonAsksOnceForTheNextFixUnlessACommuneIsPickedFirst)
{
    open();
    ASSERT_TRUE(untilIconsShow());
    app.tap("currentPos");
    EXPECT_EQ(app.text("aCb"), "Position actuelle");
    EXPECT_THAT(app.text("forecastPlace"), HasSubstr("pour Noumea"));
    app.picture("weather-locating");
    app.position.publish({-22.5, 166.25});
    EXPECT_EQ(pointOfRequest(2), "-22.5 166.25");
    EXPECT_TRUE(app.untilText("forecastPlace", "-22.500°, 166.250°"));
    // A second fix without a new tap must ask for nothing. The exact count of three at the end of
    // the test proves it.
    app.position.publish({-22.6, 166.3});

    app.tap("currentPos");
    app.pick("aCb", "Thio");
    // The pick of Thio has ended the wait for a fix, so this one must not replace it: request 3 is
    // Thio's point and no fourth follows.
    app.position.publish({-22.7, 166.4});
    EXPECT_TRUE(app.untilText("forecastPlace", "pour Thio"));
    EXPECT_EQ(pointOfRequest(3), "-21.609501 166.223642");
}

TEST_F(WeatherTable, TheCommunesForecastOnItsWayStillShowsWhileNoFixComes)
{
    app.web.hold(forecastPath);
    open();
    app.tap("currentPos");
    app.web.release(forecastPath);
    ASSERT_TRUE(app.untilShown("date1"));
    EXPECT_THAT(app.text("forecastPlace"), HasSubstr("Recherche de votre position"));
    EXPECT_THAT(app.text("forecastPlace"), HasSubstr("pour Noumea"));
    EXPECT_THAT(app.text("maxtemp_c1"), HasSubstr("°C"));

    app.position.publish({-22.5, 166.25});
    EXPECT_EQ(pointOfRequest(2), "-22.5 166.25");
    EXPECT_TRUE(app.untilText("forecastPlace", "-22.500°, 166.250°"));
}

TEST_F(WeatherTable, LocationThatIsOffOrIsRefusedLaterIsSaidSo)
{
    open();
    ASSERT_TRUE(untilIconsShow());
    app.position.setMuted(true);
    app.tap("currentPos");
    app.picture("weather-location-off");
    app.tap("gps_message/ok_will_gps");
    EXPECT_FALSE(app.shows("gps_message"));
    EXPECT_EQ(app.text("aCb"), "Noumea");
    EXPECT_TRUE(app.debug.has("Your GPS is off"));

    // Location works when the button is tapped and goes away only while the fix is awaited, unlike
    // above, where it was off before the tap.
    app.position.setMuted(false);
    app.tap("currentPos");
    app.position.setMuted(true);
    EXPECT_TRUE(app.untilShown("gps_message"));
    EXPECT_EQ(app.text("aCb"), "Noumea") << "whose figures are still on show";
}

} // namespace
} // namespace nautelo::test
