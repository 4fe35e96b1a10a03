/*
 * Checks what Home asks the network for and how it shows the replies: forecast, tide table,
 * special bulletin, news and updates. Entering Home sets off the requests, so a test prepares its
 * replies first and then launches or comes home again. Holding a path separates a request from its
 * reply, which leaves room to change the city or the screen in between. Several tests also check
 * that something shown once in a run does not return at the next entry.
 */
#include "common/Url.h"
#include "screens/weather/WeatherTest.h"

#include <QCoreApplication>

namespace nautelo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct HomeOnline : WeatherTest {
    void comeHomeAgain()
    {
        // Home has to be left before it can be entered afresh, so this passes through another
        // screen within the same run.
        app.goTo(ScreenId::SecondMenu);
        app.goTo(ScreenId::Home);
    }

    /// Waits for that many requests, and for their replies to be handled.
    bool answered(const std::string& path, std::size_t count)
    {
        // The count must match exactly: if a path has already been asked for more often, the wait
        // runs out and the result is false.
        const bool asked = app.until([&] { return app.web.requests(path).size() == count; });
        letEventsPass();
        return asked;
    }
};

TEST_F(HomeOnline, TheWeatherLineNeverShowsAnotherCitysForecast)
{
    app.launchToHome();
    ASSERT_TRUE(app.untilText("todayHoule", "Vent : ESE 11 noeuds\nHoule : 1.5 m à 9 sec - S"));
    EXPECT_EQ(app.text("todayTemp_txt"), "27 C°");
    EXPECT_EQ(app.text("todayTemp_water_txt"), "26°");
    app.picture("home-weather");

    // Thio's forecast is slow, and Poum's is refused.
    app.web.hold("/slow");
    app.web.serve("/slow", marineForecastReply(app.clock.local().date));
    app.web.respond(forecastPath, {.status = 302, .headers = {{"Location", "/slow"}}});
    app.pick("memberCombo", "Thio");
    ASSERT_TRUE(answered("/slow", 1));
    EXPECT_EQ(app.textsIn("goLive"), "Météo\nPas encore de prévision");
    app.web.serve(forecastPath, marineErrorReply());
    app.pick("memberCombo", "Poum");
    EXPECT_EQ(pointOfRequest(3), "-20.22729 164.032691");
    // Thio's good forecast now arrives after Poum was chosen and refused. Events pass before the
    // last check, so that a late reply which wrongly fills the line would be seen.
    app.web.release("/slow");
    ASSERT_TRUE(app.until([&] { return app.textsIn("goLive") == "Météo\nPas de prévision"; }));
    letEventsPass();
    EXPECT_FALSE(app.shows("todayHoule"));
    app.picture("home-no-forecast");
}

TEST_F(HomeOnline, AfterAnOfflineStartOnlyTheTableAndTheSpecialBulletinAreAskedFor)
{
    // The test service still answers while the app believes itself offline, which is how the two
    // requests below can arrive. The waiting report is there to show that it neither opens its
    // screen nor goes out.
    app.setOnline(false);
    app.settings().set(key::must_send_data, true);
    app.launchToHome();
    app.pick("memberCombo", "Thio");
    app.wait(1min);
    EXPECT_TRUE(answered("/bms.txt", 1) && answered("/horaires3.xml", 1));
    for (const char* path : {forecastPath, "/send_messages*", "/version*"})
        EXPECT_THAT(app.web.requests(path), IsEmpty()) << path;
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(app.textsIn("noForecast"), "Pas de prévision");

    app.tap("goBulletin");
    EXPECT_EQ(app.screen(), ScreenId::WeatherBulletin);
}

TEST_F(HomeOnline, AWaitingReportOpensItsScreenOnceARun)
{
    app.launchToHome();
    app.setOnline(false);
    app.settings().set(key::must_send_data, true);
    comeHomeAgain();
    // The alarm screen is entered before the second is over, and the report must not take its
    // place.
    app.goTo(ScreenId::Distress);
    app.wait(1s);
    EXPECT_EQ(app.screen(), ScreenId::Distress) << "an alarm comes first";

    app.goTo(ScreenId::Home);
    // The second counts from the entry to Home and goes on over the next screen: 999 ms here and 1
    // ms on the second menu open the report. The attempt during the alarm has not used up the one
    // opening of this run.
    app.wait(999ms);
    app.goTo(ScreenId::SecondMenu);
    app.wait(1ms);
    EXPECT_EQ(app.screen(), ScreenId::Report);

    app.goTo(ScreenId::Home);
    // The report is still waiting, so what keeps the screen closed for a whole minute is that it
    // was opened once already.
    ASSERT_TRUE(app.settings().isTrue(key::must_send_data));
    app.wait(1min);
    EXPECT_EQ(app.screen(), ScreenId::Home);
}

TEST_F(HomeOnline, ANewTableReachesTheBoardEvenIfHomeWasLeftMeanwhile)
{
    app.settings().set(key::cityByDefault, "Kone");
    app.web.serve("/horaires3.xml", "<data-set version='9'><row><date>30/12/2024</date>"
                                    "<city>Kone</city><haute>11h11</haute></row></data-set>");
    // The table is asked for on the first visit and answered on the second, so the reply must
    // reach the board now on screen.
    app.web.hold("/horaires3.xml");
    app.launchToHome();
    ASSERT_TRUE(answered("/horaires3.xml", 1));
    comeHomeAgain();
    EXPECT_NE(app.text("todayHaute_txt"), "11h11");
    app.web.release("/horaires3.xml");
    EXPECT_TRUE(app.untilText("todayHaute_txt", "11h11"));
}

TEST_F(HomeOnline, ASpecialBulletinWarnsOnceAndThenLeavesItsMarker)
{
    app.web.serve("/bms.txt", "Pas de bulletin\nen cours\n");
    app.launchToHome();
    // Line ends are turned into commas in the stored text. A reply that says there is no bulletin
    // is kept, but brings neither popup nor marker.
    ASSERT_TRUE(app.until([&] { return app.shared().bmsString == "Pas de bulletin,en cours,"; }));
    EXPECT_FALSE(app.shows("bms_alert") || app.shows("bms_message") || app.enabled("goToBMS"));

    // The reply must change before Home is entered again, since that entry fetches it. The image
    // tag checks that foreign markup does not reach the text.
    app.web.serve("/bms.txt", specialBulletinReply() + "<img src='/spy.png'>");
    comeHomeAgain();
    ASSERT_TRUE(app.untilShown("bms_message"));
    app.picture("home-bulletin-popup");
    app.tap("bms_message/notNow");
    app.picture("home-bulletin-marker");
    app.tap("goToBMS");
    EXPECT_THAT(app.text("bms_txt"), HasSubstr("(exemple fictif), Situation générale"));
    EXPECT_THAT(app.text("bms_txt"), Not(HasSubstr("spy")));
    app.picture("special-bulletin");

    app.tap("back_btn");
    // Back on Home the marker stands alone, because the popup has been shown in this run. The
    // launch further down brings the popup back.
    ASSERT_TRUE(app.untilShown("bms_alert"));
    EXPECT_FALSE(app.shows("bms_message"));
    app.tap("bms_alert");
    EXPECT_EQ(app.screen(), ScreenId::SpecialBulletin);

    app.settings().set(key::numberAppOpen, 10);
    app.launchToHome();
    app.tap("bms_message/seeItNow");
    EXPECT_EQ(app.screen(), ScreenId::SpecialBulletin);
}

TEST_F(HomeOnline, TheNorthsNewsCoversTheWatchNoticeAndNeitherComesBack)
{
    app.settings().set(key::cityByDefault, "Koumac");
    // Both notices are due at once. The news lies on top, and reading it uncovers the watch
    // notice.
    app.web.serve(
        "/send_messages_nord.php",
        encodeVariables({{"messagePubWatch_android", "true"},
                         {"messagePubWatch_url", "https://store.test/watch"},
                         {"message2", "true"},
                         {"message2_text", "<b>Balise &eacute;teinte</b> dans la passe.<br>"
                                           "Prudence de nuit.<img src='/spy.png'>"}}));
    app.launchToHome();
    ASSERT_TRUE(app.untilText("message_received_txt", "Prudence"));
    EXPECT_THAT(app.text("message_received_txt"), Not(HasSubstr("spy")));
    app.picture("home-news-over-watch");
    app.tap("read_message");
    EXPECT_FALSE(app.shows("messageReceived"));
    app.picture("home-watch");
    app.tap("dlWatch");
    EXPECT_THAT(app.launcher.links, ElementsAre("https://store.test/watch"));
    EXPECT_EQ(app.settings().text(key::url_watch_saved), "https://store.test/watch");

    comeHomeAgain();
    // The second entry receives the same two notices again, so their absence is not for want of a
    // reply.
    ASSERT_TRUE(answered("/send_messages*", 2));
    EXPECT_FALSE(app.shows("messageReceived") || app.shows("pubWatch_message"));
}

TEST_F(HomeOnline, AnAndroidDeviceInEnglishOpensItsOwnStorePages)
{
    app.config.deviceMaker = "Android";
    app.config.watchStorePage = "market://watch";
    app.config.androidStorePage = "market://app";
    app.web.serve("/send_messages_english.php",
                  "messagePubWatch_android=true&messagePubWatch_url=https://other.test");
    app.web.serve("/versionOfNautelo_english.php", "versionOnline_ANDROID=0.9&news=Faster+charts");
    // Holding the version reply lets the watch notice appear first and the update after it. The
    // update is then answered first, as the order of the opened links shows.
    app.web.hold("/versionOfNautelo_english.php");
    app.launchToHome(Language::English);
    ASSERT_TRUE(app.untilText("watch_popUp", "All the tides on your wrist !"));
    app.web.release("/versionOfNautelo_english.php");
    ASSERT_TRUE(app.untilText("title_update", "An update is available"));

    app.tap("dlNow");
    app.picture("home-watch-english");
    app.tap("dlWatch");
    // The configured store pages win over the address that the service sent for the watch.
    EXPECT_THAT(app.launcher.links, ElementsAre("market://app", "market://watch"));
    EXPECT_TRUE(app.untilText("todayHoule", "Wind : ESE 11 knot"));
    EXPECT_FALSE(app.shows("goBulletin"));
    app.picture("home-weather-english");
}

TEST_F(HomeOnline, AnUpdateIsOfferedAtEveryEntryUntilItIsDeclined)
{
    const std::string path = "/versionOfNautelo.php";
    app.config.iosStorePage = "itms-apps://app";
    // The version online equals the running one, so there is nothing to offer.
    app.web.serve(path,
                  "versionOnline_ANDROID=" + QCoreApplication::applicationVersion().toStdString());
    app.launchToHome();
    ASSERT_TRUE(answered(path, 1));
    EXPECT_FALSE(app.shows("updateAvailable"));

    app.web.serve(path, "versionOnline_ANDROID=99&news=<ul><li>Nouvelles+cartes<li>Marées</ul>");
    comeHomeAgain();
    ASSERT_TRUE(app.untilText("txtUpdate", "Nouvelles cartes"));
    app.picture("home-update");
    app.tap("dlNow");
    EXPECT_THAT(app.launcher.links, ElementsAre("itms-apps://app"));

    // Going to the store does not count as declining, so the offer returns at this entry.
    comeHomeAgain();
    app.tap("updateAvailable/notNow");
    EXPECT_FALSE(app.shows("updateAvailable"));
    comeHomeAgain();
    letEventsPass();
    // Home was entered four times, but the last entry, after the offer was declined, no longer
    // asks for the version.
    EXPECT_EQ(app.web.requests(path).size(), 3);
}

} // namespace
} // namespace nautelo::test
