/*
 * Tests the tide and wind panels that open over Home, from the tap or swipe to the value under the
 * pointer. The fixture serves a week of both kinds from the clock's day, and the tests then move
 * the clock, break or hold a reply, or change the port. What was drawn is read from the tooltip,
 * and where it came from is told by counting the requests that reached the server. A held path
 * keeps a panel waiting until the test releases it.
 */
#include "common/Numbers.h"
#include "common/Text.h"
#include "support/AppDriver.h"
#include "support/services/TideService.h"
#include "support/services/WindService.h"
#include "tides/curve/TidePage.h"
#include "tides/curve/TidesUtils.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

namespace nautelo::test {
namespace {

using testing::HasSubstr;
using enum AppDriver::Swipe;

const std::string noumeaPage = tidePagePath + "NOUMEA_NUMBO";

// Serves good replies before the test body runs, so a test that needs others replaces them before
// it launches or opens a panel.
struct ChartPanel : AppTest {
    void SetUp() override { serveBoth(); }

    // The replies are made for the day that the clock shows now. After moving the clock, call this
    // again, unless the test wants a page from another day. It also puts good replies back in
    // place of broken ones.
    void serveBoth()
    {
        const Date today = app.clock.local().date;
        serveTides(app.web, *app.platform().package.read(localTideDataFile), today);
        serveWind(app.web, today);
    }

    // True once a plot shows. A panel that ends in a message gives false.
    bool opens(const std::string& button)
    {
        app.tap(button);
        return app.untilShown("plot");
    }

    // From the plot's own coordinates to those of the window, which pointer events need.
    QPoint inPlot(double x, double y) { return app.item("plot").mapToScene({x, y}).toPoint(); }

    std::string tooltip()
    {
        // Gives the tooltip a moment to follow the pointer. An empty text means that none shows.
        app.wait(25ms);
        return app.shows("tooltip") ? app.text("tooltip") : "";
    }

    /// The tooltip of the tide curve at 08:05, or at another sample, under a pointer.
    std::string tideTooltip(int sample = 97)
    {
        // The plot is 380 wide and holds 288 samples of five minutes. Sample 97 is 485 minutes, or
        // 08:05, and the half aims at the middle of its strip: 97.5 * 380 / 288 is about 128.6. Of
        // the two moves, at least one changes the position, even when the pointer already rests
        // there from an earlier call.
        QTest::mouseMove(&app.window(), inPlot((sample + 0.5) * 380 / 288, 280));
        QTest::mouseMove(&app.window(), inPlot((sample + 0.5) * 380 / 288, 290));
        return tooltip();
    }

    /// The tooltip that a finger finds by tapping its way down the middle of the plot.
    std::string touchedTooltip()
    {
        // Static, so that the device is made once for the whole run.
        static auto* const screen = QTest::createTouchDevice();
        // Looks before it taps, so a tooltip already on show is read as it stands. Otherwise it
        // taps at 0, 20 and so on to 380.
        for (int y = 0; y < 385 && tooltip().empty(); y += 20) {
            QTest::touchEvent(&app.window(), screen).press(0, inPlot(209, y));
            QTest::touchEvent(&app.window(), screen).release(0, inPlot(209, y));
        }
        return tooltip();
    }
};

TEST_F(ChartPanel, AWeekFromBeforeMidnightStillChartsTheDayThatIsNamed)
{
    app.clock.set(makeDate(2024, 12, 30), 23h + 30min);
    app.launchToHome();
    app.pick("memberComboDate", "mardi 31 dec 2024");
    ASSERT_TRUE(opens("maregramme_btn"));
    app.wait(2s);
    const auto tuesday = tideTooltip();
    ASSERT_THAT(tuesday, HasSubstr("08:05"));

    // Forty minutes later, but a day further on. The week in hand is the same, and its second day
    // is now today.
    app.clock.set(makeDate(2024, 12, 31), 10min);
    app.goTo(ScreenId::SecondMenu);
    app.goTo(ScreenId::Home);
    ASSERT_TRUE(opens("maregramme_btn"));
    app.wait(2s);
    EXPECT_EQ(tideTooltip(), tuesday);
    // The second opening used the week already downloaded.
    EXPECT_EQ(app.web.requests(noumeaPage).size(), 1U);
}

TEST_F(ChartPanel, TomorrowsCurveCrossesMidnightBetweenTheWatersAroundIt)
{
    // The page's first day begins high, and ends on a low water at 19:13, some six hours before
    // tomorrow's first high water at 01:07.
    const Date monday = makeDate(2025, 1, 6);
    const auto port = parseXmlData(*app.platform().package.read(localTideDataFile), "Noumea");
    const auto page = *parseTidePage(tidePage(*port, monday));
    // The two waters on either side of midnight, whichever is the higher, bound the curve between
    // them.
    const auto [low, high] = std::minmax(page[0].sortedPoints.back().tideHeight,
                                         page[1].sortedPoints.front().tideHeight);
    ASSERT_EQ(page[1].sortedPoints.front().hour, "01:07");

    app.clock.set(monday, 7h + 50min);
    serveBoth();
    app.launchToHome();
    app.pick("memberComboDate", "mardi 07 jan 2025");
    ASSERT_TRUE(opens("maregramme_btn"));
    app.wait(2s);
    app.picture("chart-tides-tomorrow");
    // Sample 13 is 01:05, the last one before the high water at 01:07.
    for (int sample = 0; sample <= 13; ++sample) {
        const auto text = tideTooltip(sample);
        // In a text such as 08:05<br/>1.54m this takes the four characters after the break, 1.54.
        const auto height = parseNumber(text.substr(text.find("<br/>") + 5, 4));
        ASSERT_TRUE(height) << text;
        // The tooltip rounds to two decimals, which can carry a height up to 0.005 past its bound.
        EXPECT_GE(*height, low - 0.01) << text;
        EXPECT_LE(*height, high + 0.01) << text;
    }
}

TEST_F(ChartPanel, ADeviceADayAheadOfThePageStillChartsTheDayThatIsNamed)
{
    const auto port = parseXmlData(*app.platform().package.read(localTideDataFile), "Noumea");
    auto week = *parseTidePage(tidePage(*port, app.clock.local().date));
    ASSERT_TRUE(interpolateTides(week));
    // The second day at 08:05, the sample that tideTooltip reads unless told otherwise.
    const auto tuesday = week[1].detailed[97];
    ASSERT_EQ(week[1].date, "31/12/2024");

    // The replies are not served anew, so the page still begins on Monday the 30th.
    app.clock.set(makeDate(2024, 12, 31), 7h + 50min);
    app.launchToHome();
    ASSERT_THAT(app.text("memberComboDate"), HasSubstr("31 dec"));
    ASSERT_TRUE(opens("maregramme_btn"));
    app.wait(2s);
    EXPECT_EQ(tideTooltip(),
              "<b>08:05<br/>" + shortestDecimal(roundedTo(tuesday.tideHeight, 2)) + "m</b>");

    // The page runs seven days from 30 December, so 5 January is its last.
    app.pick("memberComboDate", "lundi 06 jan 2025");
    ASSERT_TRUE(app.untilShown("noData"));
    EXPECT_THAT(app.textsIn("noData"), HasSubstr("ne couvre pas ce jour"));
}

TEST_F(ChartPanel, AWindForecastThatBeginsYesterdayStillChartsToday)
{
    // Replaces the reply from SetUp. Were the first day taken for today, the tooltip would name
    // the 29th.
    serveWind(app.web, makeDate(2024, 12, 29));
    app.launchToHome();
    ASSERT_TRUE(opens("vent_btn"));
    EXPECT_THAT(touchedTooltip(), HasSubstr("30/12/2024"));
}

TEST_F(ChartPanel, AbroadTheWindSaysWhoseTimeItKeeps)
{
    // Away from Noumea's own offset. In the home zone the note stays hidden, as the test of the
    // wind chart checks.
    app.clock.zone = 9h;
    app.launchToHome();
    ASSERT_TRUE(opens("vent_btn"));
    EXPECT_TRUE(app.shows("deviceTimeNote"));
    app.picture("chart-wind-abroad");
    // The tide chart has no such note, even in this zone.
    ASSERT_TRUE(opens("maregramme_btn"));
    EXPECT_FALSE(app.shows("deviceTimeNote"));
}

TEST_F(ChartPanel, ASwipeShowsTheTideCurveInPlaceOfTheBoard)
{
    app.launchToHome();
    const auto tideState = app.text("txtTitre");
    // Keeps the panel in its waiting state until the release below, so that state can be checked.
    app.web.hold(noumeaPage);
    app.swipe(Upward);
    // With the menu or the list of days open over the board, a swipe must not open a chart beneath
    // it.
    for (const char* opensACover : {"goMenu", "memberComboDate"}) {
        app.tap(opensACover);
        app.swipe(RightToLeft);
        ASSERT_FALSE(app.shows("chartContainer")) << opensACover;
        app.pressBack();
    }
    app.swipe(RightToLeft);
    EXPECT_EQ(app.text("txtTitre"), "Marégramme");
    EXPECT_TRUE(app.shows("mcLoad") && app.shows("back_reverse"));
    for (const char* hidden : {"todayHaute_txt", "moonFull", "showCal", "goLive", "noData"})
        EXPECT_FALSE(app.shows(hidden)) << hidden;
    app.picture("chart-waiting");

    app.web.release(noumeaPage);
    ASSERT_TRUE(app.untilShown("plot"));
    EXPECT_FALSE(app.shows("mcLoad"));
    // From the board this swipe opens the wind, so an unchanged title shows that it did nothing
    // here.
    app.swipe(LeftToRight);
    EXPECT_EQ(app.text("txtTitre"), "Marégramme") << "an open panel ignores swipes";
    EXPECT_EQ(tideTooltip(), "<b>08:05<br/>1.54m</b>");
    app.picture("chart-tides");

    app.tap("back_reverse_btn");
    EXPECT_EQ(app.text("txtTitre"), tideState);
    EXPECT_TRUE(app.shows("todayHaute_txt"));
    EXPECT_TRUE(app.settings().isTrue(key::screen_has_been_swiped));
}

TEST_F(ChartPanel, TheWindTakesTheTideCurvesPlaceAndAnswersAFinger)
{
    app.launchToHome(Language::English);
    ASSERT_TRUE(opens("maregramme_btn_en"));
    ASSERT_TRUE(opens("vent_btn"));
    EXPECT_EQ(app.text("txtTitre"), "Vents");
    // The request carries the module's id from the configuration. With no request at all, at()
    // throws and the test fails.
    EXPECT_EQ(app.web.requests(windDataPath).at(0).target,
              "/widget/data.php?id=" + app.config.windModuleId + "&spotID=375927");
    EXPECT_THAT(touchedTooltip(), HasSubstr("30/12/2024 13:00<br/><b>Wind speed</b>: "));
    EXPECT_FALSE(app.shows("deviceTimeNote"));
    app.picture("chart-wind");

    // The panel stays open and changes its day in place.
    app.pick("memberComboDate", "thursday 02 jan 2025");
    app.picture("chart-wind-later");
    EXPECT_THAT(touchedTooltip(), HasSubstr("02/01/2025 13:00"));
    app.pressBack();
    EXPECT_FALSE(app.shows("chartContainer"));
}

TEST_F(ChartPanel, ThreeOpeningsMakeADownloadThenReadTheFileThenMemory)
{
    app.launchToHome();
    for (const auto& [button, file] :
         {std::pair{"maregramme_btn", "tides/NOUMEA_NUMBO/tidesData.xml"},
          {"vent_btn", "windy_app/NOUMEA_NUMBO/forecast.xml"}}) {
        for (int opening = 1; opening <= 3; ++opening) {
            // Drops the lines of the opening before, so that the check below speaks of this one.
            app.debug.lines.clear();
            ASSERT_TRUE(opens(button));
            // The line marks a reading of the stored file, which is the second opening's source
            // alone.
            EXPECT_EQ(app.debug.has("loading data for NOUMEA_NUMBO:100%"), opening == 2);
            app.tap("back_reverse_btn");
            if (opening == 2) {
                // With the file gone, the third opening can draw from nothing but memory.
                ASSERT_TRUE(app.storage().exists(file) && app.storage().remove(file));
            }
        }
    }
    EXPECT_EQ(app.web.requests(noumeaPage).size(), 1);
    EXPECT_EQ(app.web.requests(windDataPath).size(), 1);
}

TEST_F(ChartPanel, AnAppLeftOpenForDaysChartsTheForecastOfItsDay)
{
    app.launchToHome();
    for (const char* button : {"vent_btn", "maregramme_btn"}) {
        // Puts both weeks in memory first, so that the later openings have something outdated to
        // refuse.
        ASSERT_TRUE(opens(button));
        app.tap("back_reverse_btn");
    }

    // A week later, when the forecast in memory has run out.
    app.clock.set(makeDate(2025, 1, 8), 7h + 50min);
    // The new replies begin on 8 January, a day that the first week, ending on 5 January, does not
    // hold.
    serveBoth();
    app.goTo(ScreenId::SecondMenu);
    app.goTo(ScreenId::Home);
    ASSERT_TRUE(opens("vent_btn"));
    EXPECT_THAT(touchedTooltip(), HasSubstr("08/01/2025"));
    ASSERT_TRUE(opens("maregramme_btn"));
    // One request from the first day and one from this.
    EXPECT_EQ(app.web.requests(windDataPath).size(), 2);
    EXPECT_EQ(app.web.requests(noumeaPage).size(), 2);
}

TEST_F(ChartPanel, AtSeaAnHourLaterTheWeekInHandIsDrawnUntilADownloadReplacesIt)
{
    const Date today = app.clock.local().date;
    const std::string tideData = *app.platform().package.read(localTideDataFile);
    app.launchToHome();
    // The last item is a good reply with other values, another port's tides or another spot's
    // wind, served later under the same path. A changed tooltip then proves that the new download
    // was drawn.
    for (const auto& [button, path, other] :
         {std::tuple{"maregramme_btn", noumeaPage,
                     tidePage(*parseXmlData(tideData, "Thio"), today)},
          {"vent_btn", std::string(windDataPath),
           windReply(app.config.windModuleId, "19998", today)}}) {
        SCOPED_TRACE(button);
        const auto reading = [&, tides = path == noumeaPage] {
            return tides ? tideTooltip() : touchedTooltip();
        };
        // Read inside the loop, as the wind's turn comes over an hour after that of the tides.
        const auto downloaded = clockText(app.clock.local().time);
        ASSERT_TRUE(opens(button));
        const auto drawn = reading();
        app.tap("back_reverse_btn");

        // A minute past the hour, so the week in hand is old enough for the panel to ask again.
        app.wait(61min);
        app.web.fail(path, 503);
        // Twice, since a failed attempt must neither lose the kept week nor stop the next opening
        // from trying.
        for (int opening = 0; opening < 2; ++opening) {
            ASSERT_TRUE(opens(button));
            EXPECT_EQ(reading(), drawn);
            EXPECT_EQ(app.text("keptNote"), "Prévision téléchargée le 30/12/2024 à " + downloaded);
        }
        app.picture(path == noumeaPage ? "chart-tides-kept" : "chart-wind-kept");
        app.tap("back_reverse_btn");

        app.web.serve(path, other);
        ASSERT_TRUE(opens(button));
        EXPECT_NE(reading(), drawn);
        EXPECT_FALSE(app.shows("keptNote"));
        // The first download, two failures and the one that replaced the week.
        EXPECT_EQ(app.web.requests(path).size(), 4);
        app.tap("back_reverse_btn");
    }
}

TEST_F(ChartPanel, ALaunchWithAStaleCacheAndNoReplyDrawsTheCachedWeek)
{
    app.launchToHome(Language::English);
    std::vector<std::string> drawn;
    for (const char* button : {"maregramme_btn_en", "vent_btn"}) {
        ASSERT_TRUE(opens(button));
        drawn.push_back(drawn.empty() ? tideTooltip() : touchedTooltip());
    }
    // Ends the first run, so that the next launch has just the stored files to go by.
    app.quit();
    for (const char* file :
         {"tides/NOUMEA_NUMBO/tidesData.xml", "windy_app/NOUMEA_NUMBO/forecast.xml"})
        app.setModified(file, app.clock.now() - 3h);
    // The age of a file is its time of change: three hours before 07:50 is the 04:50 named in the
    // note. The dead origin then leaves the app without a reply.
    app.config.tidesHost = app.config.windHost = deadOrigin;

    app.launchToHome(Language::English);
    ASSERT_TRUE(opens("maregramme_btn_en"));
    EXPECT_EQ(tideTooltip(), drawn[0]);
    EXPECT_EQ(app.text("keptNote"), "Forecast downloaded on 30/12/2024 at 04:50");
    ASSERT_TRUE(opens("vent_btn"));
    EXPECT_EQ(touchedTooltip(), drawn[1]);
    EXPECT_TRUE(app.shows("keptNote"));
    app.picture("chart-wind-kept-english");
}

TEST_F(ChartPanel, EachKindOfFailureEndsInAMessageAndTheNextOpeningWorks)
{
    struct Failure {
        const char* city;
        const char* button;
        std::string path;
        std::optional<Response> response; // None: the server stays silent.
    };
    app.launchToHome();
    // In turn a server error, silence, a page without its tables, and a wind reply that breaks
    // off.
    for (const auto& [city, button, path, response] : std::vector<Failure>{
             {"Thio", "maregramme_btn", tidePagePath + "THIO", Response{.status = 503}},
             {"Kuto", "maregramme_btn", tidePagePath + "KUTO", std::nullopt},
             {"Poum", "maregramme_btn", tidePagePath + "BAIE_DE_BANARE_POUM",
              Response{"<h2>Next days</h2>"}},
             {"Ouvea", "vent_btn", windDataPath, Response{R"(window.a = {"data":"[{"};)"}}}) {
        SCOPED_TRACE(city);
        response ? app.web.respond(path, *response) : app.web.hold(path);
        app.pick("memberCombo", city);
        app.tap(button);
        if (!response) {
            // The request has to be on its way before the clock moves, so that the 15 seconds
            // count against it.
            ASSERT_TRUE(app.until([&, path = path] { return !app.web.requests(path).empty(); }));
            app.wait(15s);
            // The late reply must not take the place of the message.
            app.web.release(path);
        }
        ASSERT_TRUE(app.untilShown("noData"));
        EXPECT_FALSE(app.shows("mcLoad"));
        EXPECT_THAT(app.textsIn("noData"), HasSubstr("a échoué"));
        app.picture("chart-failed");

        serveBoth();
        // The same button, tapped again, has to ask anew and not keep to the failure.
        EXPECT_TRUE(opens(button));
    }
}

TEST_F(ChartPanel, APanelNeverDrawsAnEarlierPortsWeek)
{
    app.launchToHome();
    // Both ports are held, so the test decides which reply lands first.
    app.web.hold(noumeaPage);
    app.web.hold(tidePagePath + "THIO");
    app.tap("maregramme_btn");
    app.pick("memberCombo", "Thio");
    EXPECT_FALSE(app.shows("chartContainer"));
    app.tap("maregramme_btn");

    // The reply for the port that was left arrives while the panel waits for Thio.
    app.web.release(noumeaPage);
    ASSERT_TRUE(app.until([&] { return !app.web.requests(tidePagePath + "THIO").empty(); }));
    // A change of day makes the panel look at what it has. It must still be waiting, not drawing
    // Noumea's week.
    app.pick("memberComboDate", "mardi 31 dec 2024");
    EXPECT_TRUE(app.shows("mcLoad"));
    app.web.release(tidePagePath + "THIO");
    EXPECT_TRUE(app.untilShown("plot"));
}

TEST_F(ChartPanel, TheChartFollowsTheDayFromEitherPicker)
{
    app.launchToHome();
    app.tap("showCal");
    // The day before the page begins, so there is nothing to draw.
    app.tap("calendar/29");
    app.tap("maregramme_btn");
    ASSERT_TRUE(app.untilShown("noData"));
    app.picture("chart-no-day");

    app.pick("memberComboDate", "lundi 30 dec 2024");
    const auto today = tideTooltip();
    app.pick("memberComboDate", "mardi 31 dec 2024");
    const auto tomorrow = tideTooltip();
    EXPECT_THAT(tomorrow, HasSubstr("08:05"));
    EXPECT_NE(tomorrow, today);
    EXPECT_EQ(app.text("txtTitre"), "Marégramme");
    EXPECT_FALSE(app.shows("unknownEnd"));
    // The last day of the page: no day follows whose first water could carry the curve on to
    // midnight.
    app.pick("memberComboDate", "dimanche 05 jan 2025");
    EXPECT_TRUE(app.shows("unknownEnd"));
    app.picture("chart-tides-last-day");

    app.tap("back_reverse_btn");
    app.tap("showCal");
    // The same day as picked from the list above, so the same tooltip is due.
    app.tap("calendar/31");
    ASSERT_TRUE(opens("maregramme_btn"));
    EXPECT_EQ(tideTooltip(), tomorrow);
    EXPECT_EQ(app.web.requests(noumeaPage).size(), 1);
}

TEST_F(ChartPanel, KoneHasNeitherChartEvenAfterANewEntry)
{
    // Set before the launch, so that Home opens on this port.
    app.settings().set(key::cityByDefault, "Kone");
    app.launchToHome();
    // For the tides neither the button nor the swipe opens the panel. The wind button does open
    // it, with a message and without a request.
    app.tap("maregramme_btn");
    app.swipe(RightToLeft);
    EXPECT_FALSE(app.shows("chartContainer"));
    EXPECT_TRUE(app.debug.has("this city doesn't have maregramme"));

    app.tap("vent_btn");
    EXPECT_THAT(app.textsIn("noData"), HasSubstr("pour ce port"));
    EXPECT_THAT(app.web.requests(windDataPath), testing::IsEmpty());
    app.picture("chart-no-port");

    // The refusal belongs to the port and must not outlast it.
    app.pick("memberCombo", "Thio");
    EXPECT_TRUE(opens("maregramme_btn"));
}

TEST_F(ChartPanel, TheFirstWindSwipeEverRestsTheWindButtonForThatVisit)
{
    app.launchToHome();
    // The first visit expects a resting button and the second a working one. Leaving Home and
    // coming back ends a visit and closes the panel.
    for (const bool answers : {false, true}) {
        app.swipe(LeftToRight);
        ASSERT_TRUE(app.untilShown("plot"));
        EXPECT_EQ(app.enabled("vent_btn"), answers);
        app.goTo(ScreenId::VhfChannels);
        app.goTo(ScreenId::Home);
        EXPECT_FALSE(app.shows("chartContainer"));
    }
}

TEST_F(ChartPanel, OfflineAWindowShowsInstead)
{
    app.setOnline(false);
    app.launchToHome();
    for (const char* button : {"maregramme_btn", "vent_btn"}) {
        app.tap(button);
        app.picture("chart-offline");
        app.tap("internet_window/read_message");
        // Closing the window has to lead back to the plain board, with no panel left half open and
        // no title set.
        EXPECT_FALSE(app.shows("internet_window") || app.shows("chartContainer"));
        EXPECT_EQ(app.text("txtTitre"), "");
    }
}

} // namespace
} // namespace nautelo::test
