/*
 * Tests the map screen with its web page running: positions published by a test pass through the
 * app to the page, whose verdict on the reserve comes back to the footer. The page comes from the
 * server, or from a local copy when the server's cannot be used. App and page answer each other
 * with a delay, so most checks wait for a condition, and taps inside the page also wait until it
 * has been drawn. Call open before using the page; calling it again acts as a restart.
 */
#include "common/Numbers.h"
#include "common/Text.h"
#include "reserves/SavedPositions.h"
#include "screens/map/MapScreen.h"
#include "support/AppDriver.h"
#include "support/services/MapServer.h"
#include "support/services/NmeaTrack.h"

#include <QBuffer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

#include <csignal>

namespace nautelo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Lies outside the reserves, so a position here gives the outside text, while ilotMaitre gives the
// inside one.
constexpr GeoPoint noumea{-22.28, 166.425};
constexpr auto inside = "Vous êtes dans une réserve";
constexpr auto outside = "Vous n'êtes pas dans une réserve";

struct Map : AppTest {
    Map()
    {
        serveMaps(app.web, programPath("../share/nautelo/site"));
        // With the tutorial played and consent answered, open reaches the page without a stop in
        // between.
        app.settings().set(key::AlreadyPlayedMap, true);
        app.settings().set(key::isSendGPSInfoToServer, false);
    }

    void open()
    {
        app.launchToHome();
        app.goTo(ScreenId::MapEntry);
        app.tap("onlineMap");
        awaitPage();
    }

    void awaitPage()
    {
        // The page counts as ready when its area shows and the status text is gone. An exception
        // ends the whole test, whereas an ASSERT would only leave this helper.
        if (!app.until([&] { return app.shows("mapArea") && !app.shows("mapStatus"); }))
            throw std::runtime_error("the map page never loaded");
    }

    /// The value of a script's expression in the page.
    std::string evaluate(const std::string& expression)
    {
        auto* screen = app.item("mapArea").parentItem()->property("screen").value<MapScreen*>();
        // The callback shares ownership, so an answer that comes after the wait has been given up
        // still has somewhere to go.
        const auto value = std::make_shared<std::optional<std::string>>();
        // The result travels as the page's title and is therefore text: true arrives as "true" and
        // the array [20, 35] as "20,35".
        screen->page()->run("document.title = " + expression,
                            [value](const std::string& title) { *value = title; });
        app.until([&] { return value->has_value(); });
        return value->value_or("no answer");
    }

    bool pageComesTo(const std::string& condition)
    {
        // Boolean turns whatever the condition yields into true or false, so a selector that finds
        // nothing gives "false". The script runs anew at each try.
        return app.until([&] { return evaluate("Boolean(" + condition + ")") == "true"; });
    }

    bool pageSays(const std::string& text)
    {
        // Backticks let the text contain apostrophes, as in n'a pas. The text itself must hold no
        // backtick.
        return pageComesTo("document.body.innerText.includes(`" + text + "`)");
    }

    /// Waits until the page's latest state has reached the window, which is when taps find it.
    void awaitFrames()
    {
        // Counts twenty animation frames. The counter goes back to 0 first, or the total from an
        // earlier call would end the wait at once.
        evaluate("(window.drawn = 0, (function next() {"
                 "    if (++drawn < 20) requestAnimationFrame(next); })())");
        ASSERT_TRUE(pageComesTo("drawn >= 20"));
    }

    void tapInPage(const std::string& selector)
    {
        // The selector is put between single quotes and so must not contain one.
        const auto element = "document.querySelector('" + selector + "')";
        // While Leaflet is panning, the element would move away from under the tap.
        ASSERT_TRUE(pageComesTo(element + " && !map._panAnim?._inProgress")) << selector;
        awaitFrames();
        // The | 0 cuts each coordinate to a whole pixel, so a box at 10.5 that is 20 wide has its
        // middle at 20.
        const auto middle =
            evaluate("(box => [box.x + box.width / 2 | 0, box.y + box.height / 2 | 0])(" + element
                     + ".getBoundingClientRect())");
        const auto xy = split(middle, ",");
        // The page measures from its own top edge and the tap from the window's, so the area's
        // height above the page is added.
        app.tapAt(parseInteger(xy.at(0)).value(),
                  parseInteger(xy.at(1)).value() + static_cast<int>(app.item("mapArea").y()));
    }

    void picture(const std::string& name)
    {
        awaitFrames();
        app.picture(name);
    }

    void sailTo(GeoPoint point)
    {
        // Positions pass at most every five seconds. Waiting that long here keeps the next one
        // from being held back.
        app.position.publish(point);
        app.wait(5s);
    }

    std::vector<GeoPoint> saved()
    {
        return app.store(SavedPositions::storeName).get(SavedPositions::positionList).value();
    }
};

TEST_F(Map, WithNoServerATrackToIlotMaitreTurnsTheLineRed)
{
    app.config.makerHost.clear();
    app.config.nmeaSource = app.dataFolder.write(
        "track.nmea", nmeaTrack(straightLine(noumeaHarbour, ilotMaitre, 17), 100ms));
    open();
    EXPECT_TRUE(app.untilText("footerInAreaLabel", outside));
    EXPECT_EQ(app.property("footerInAreaLabel", "color"), "#007aff");

    // The wait is part of the condition, so each try gives the track five more seconds until the
    // footer shows its last point, ilotMaitre.
    EXPECT_TRUE(app.until([&] {
        app.wait(5s);
        return app.text("footerLabel") == "Lat: -22.3360 Lng: 166.4090";
    }));
    EXPECT_TRUE(app.untilText("footerInAreaLabel", inside));
    EXPECT_EQ(app.property("footerInAreaLabel", "color"), "#ff0000");
    picture("lagoon");
}

TEST_F(Map, ThePageTellsHowGoodItsLimitsAreAndNamesATappedReserve)
{
    open();
    picture("territory");
    // The expected answer depends on the limits built in: only approximate ones are announced as
    // such.
    EXPECT_EQ(evaluate("document.body.innerText.includes('Limites approximatives')"),
              HAS_OFFICIAL_LIMITS ? "false" : "true");

    sailTo(ilotMaitre);
    tapInPage(".user");
    EXPECT_TRUE(pageSays("Aire de gestion durable des ressources"));
    EXPECT_EQ(evaluate("document.querySelector('h1').textContent"), "Îlot Maître");
    picture("reserve");

    // The page honours holes as the app does: Amédée is not Aboré's.
    EXPECT_EQ(evaluate("reserves.features.filter("
                       "one => featureHolds(one, {lat: -22.4772, lng: 166.468})).length"),
              HAS_OFFICIAL_LIMITS ? "1" : "2");
}

// Runs each of its tests once per device maker listed below, on top of what Map sets up.
struct MapOnDevice : Map, testing::WithParamInterface<const char*> {};

TEST_P(MapOnDevice, ASavedPositionIsThereAfterARestartAndCanBeDeleted)
{
    app.config.deviceMaker = GetParam();
    open();
    app.tap("savePosition");
    // Before the first position there is nothing to save, and the page says so.
    EXPECT_TRUE(pageSays("pas encore connue"));
    sailTo(ilotMaitre);
    app.tap("savePosition");
    ASSERT_TRUE(app.until([&] { return !saved().empty(); }));
    EXPECT_THAT(saved(), ElementsAre(ilotMaitre));
    EXPECT_EQ(app.text("footerInAreaLabel"), inside);

    // Opening again stands for a restart. No position has been published since, so the marker can
    // only come from storage.
    open();
    tapInPage(".saved");
    ASSERT_TRUE(pageSays("Lat: -22.3360 Lng: 166.4090"));
    picture("saved-" + lowerCase(GetParam()));
    tapInPage(".leaflet-popup button");
    EXPECT_TRUE(app.until([&] { return saved().empty(); }));
    EXPECT_EQ(evaluate("document.querySelectorAll('.saved').length"), "0");
    EXPECT_EQ(app.text("footerInAreaLabel"), "") << "there has been no fix";
}

INSTANTIATE_TEST_SUITE_P(Both, MapOnDevice, testing::Values("Android", "iOS"));

TEST_F(Map, ThePositionLeavesTheDeviceOnlyWithConsentAndOneReportAtATime)
{
    // Takes back the refusal recorded by the fixture, so that the question is asked.
    app.settings().remove(key::isSendGPSInfoToServer);
    app.launchToHome();
    app.goTo(ScreenId::MapEntry);
    app.tap("noShare");
    app.tap("onlineMap");
    awaitPage();
    // Loading the page makes requests of its own. They are counted here, so that a later one would
    // show up as a position leaving the device.
    const auto requestsForThePage = app.web.requests("/maps/*").size();
    sailTo(noumea);
    app.tap("savePosition");
    ASSERT_TRUE(app.until([&] { return !saved().empty(); }));
    awaitFrames();
    EXPECT_EQ(app.web.requests("/maps/*").size(), requestsForThePage);

    app.tap("sharePosition");
    app.picture("private");
    app.tap("doNotSendGPSToggle");
    // Checked means that positions are sent, despite the name: the reports below go out after this
    // tap.
    EXPECT_EQ(app.property("doNotSendGPSToggle", "checked"), "true");
    app.picture("shared");
    app.tap("exitSettings");
    awaitPage();

    // Holding the answer keeps the first report under way, so the second position is not sent and
    // a message is logged instead.
    app.web.hold(signInPath);
    const auto now = std::to_string(app.clock.now().time_since_epoch().count());
    app.position.publish(noumea);
    app.position.publish(ilotMaitre);
    EXPECT_TRUE(app.debug.has("Map Server is not available and is currently in progress."));
    ASSERT_TRUE(app.until([&] { return !app.web.requests(signInPath).empty(); }));
    EXPECT_THAT(
        app.web.requests(signInPath).front().target,
        testing::EndsWith("?t=" + now + "&guid=12&lat=-22.280000&lng=166.425000&isConnected=true"));

    app.web.fail(signInPath);
    app.web.release(signInPath);
    // Sails repeatedly because a position may still come before the failure has been noticed. A
    // second request shows that reporting has resumed.
    EXPECT_TRUE(app.until([&] {
        sailTo(noumea);
        return app.web.requests(signInPath).size() > 1
               && app.debug.has("Error connecting to Map Server");
    }));
}

TEST_F(Map, WithoutTheServersPageTheLocalOneShowsTheInstalledTiles)
{
    QImage tile(256, 256, QImage::Format_RGB32);
    tile.fill(Qt::darkGreen);
    QBuffer png;
    tile.save(&png, "PNG");
    // This is the tile at zoom 12 that holds ilotMaitre: (166.409 + 180) / 360 * 4096 is about
    // 3941.4, hence column 3941. As the only one installed, it must be the only one loaded.
    ASSERT_TRUE(app.storage().write("www/tileData/12/3941/2308.png", png.data().toStdString()));

    app.config.makerHost = deadOrigin;
    open();
    EXPECT_THAT(app.debug.lines, testing::Contains(HasSubstr("error occured when accessing Maps")));
    sailTo(ilotMaitre);
    EXPECT_TRUE(app.untilText("footerInAreaLabel", inside));
    EXPECT_TRUE(pageComesTo("document.querySelectorAll('.leaflet-tile-loaded').length == 1"));
    picture("tiles");
}

TEST_F(Map, APageThatStallsOrLosesAScriptGivesWayToTheLocalOne)
{
    app.web.fail("/maps/coastline.js");
    open();
    EXPECT_EQ(evaluate("location.protocol"), "file:");

    app.web.hold("/maps/onlineMaps.html");
    app.tap("sharePosition");
    app.tap("exitSettings");
    // The first request came from open, the second from returning out of the settings, which loads
    // the page again.
    ASSERT_TRUE(app.until([&] { return app.web.requests("/maps/onlineMaps.html").size() == 2; }));
    app.picture("loading");
    // The limit is taken from WebPage, so the test follows if it is changed.
    app.wait(WebPage::stallLimit);
    awaitPage();
    EXPECT_EQ(evaluate("location.protocol"), "file:");
}

TEST_F(Map, FixesComeEveryFiveSecondsAndAMissingGpsIsReported)
{
    open();
    app.position.publish({NAN, NAN});
    EXPECT_EQ(app.text("footerInAreaLabel"), "Le GPS est désactivé, merci de l'activer.");
    EXPECT_EQ(app.text("footerLabel"), "Coordonnées GPS");
    app.position.setMuted(true);
    app.tap("centerMapImg");
    EXPECT_EQ(app.text("footerInAreaLabel"), "Votre GPS est désactivé");

    app.position.publish(noumea);
    app.wait(50ms);
    EXPECT_EQ(app.text("footerLabel"), "Lat: -22.2800 Lng: 166.4250");
    // The first position is 50 ms old here. After 4900 ms more it still shows at 4.95 seconds, and
    // at 5.05 the newest one, ilotMaitre, has replaced it.
    app.position.publish(noumea);
    app.position.publish(ilotMaitre);
    app.wait(4900ms);
    EXPECT_THAT(app.text("footerLabel"), HasSubstr("-22.2800"));
    app.wait(100ms);
    EXPECT_THAT(app.text("footerLabel"), HasSubstr("-22.3360"));

    app.pressBack();
    EXPECT_EQ(app.screen(), ScreenId::Map);
    app.position.supported = false;
    open();
    EXPECT_TRUE(pageSays("ne donne pas de position"));
}

TEST_F(Map, KeysReachThePageThatHasTheKeyboard)
{
    open();
    app.tap("mapArea");
    // Until the focus lies inside the area, keys would not be going to the page.
    ASSERT_TRUE(app.until(
        [&] { return app.item("mapArea").isAncestorOf(app.window().activeFocusItem()); }));
    app.pressBack();
    EXPECT_EQ(app.screen(), ScreenId::Map);
    QTest::keyClick(&app.window(), Qt::Key_Tab);
    EXPECT_EQ(app.screen(), ScreenId::Map);
}

TEST_F(Map, AnOldPositionGivesNoVerdictAndCannotBeSaved)
{
    open();
    sailTo(noumea);
    app.tap("savePosition");
    ASSERT_TRUE(app.until([&] { return !saved().empty(); }));
    // sailTo has already used five seconds, so the position is now 29 seconds old and still
    // counts. One more second makes it 30, and the verdict is withdrawn.
    app.wait(24s);
    EXPECT_EQ(app.text("footerInAreaLabel"), outside);
    app.wait(1s);
    EXPECT_EQ(app.text("footerInAreaLabel"), "Pas de position GPS récente");
    app.tap("savePosition");
    EXPECT_TRUE(pageSays("Pas de position GPS récente"));
    picture("silent");

    // The page still holds the old position, and its verdict comes with every message.
    tapInPage(".saved");
    tapInPage(".leaflet-popup button");
    EXPECT_TRUE(app.until([&] { return saved().empty(); }));
    EXPECT_EQ(app.text("footerInAreaLabel"), "Pas de position GPS récente");

    app.position.publish(ilotMaitre);
    EXPECT_TRUE(app.untilText("footerInAreaLabel", inside));
    app.position.publish(ilotMaitre); // Held back until its five seconds are up.
    app.position.setMuted(true);
    // Within this minute the held position falls due and then grows old itself. The GPS warning
    // must be what remains.
    app.wait(1min);
    awaitFrames();
    EXPECT_EQ(app.text("footerInAreaLabel"), "Votre GPS est désactivé");
}

TEST_F(Map, APageWhoseProcessDiesTakesItsVerdictWithIt)
{
    // Kills the page's real process, which gets no chance to report anything. The app has to
    // notice by itself and clear the footer.
    const auto killPage = [&] {
        const auto browser = app.item("mapPage").property("item").value<QObject*>();
        ASSERT_TRUE(signalIfRunning(browser->property("renderProcessPid").toLongLong(), SIGKILL));
        EXPECT_TRUE(app.until([&] { return app.shows("mapStatus"); }));
        EXPECT_EQ(app.text("footerInAreaLabel"), "");
    };
    open();
    sailTo(noumea);
    ASSERT_TRUE(app.untilText("footerInAreaLabel", outside));
    killPage();
    awaitPage();
    sailTo(ilotMaitre);
    ASSERT_TRUE(app.untilText("footerInAreaLabel", inside)) << "from the local page";
    // The first death was answered with the local page. With that one gone too there is nothing to
    // fall back on, so the failure is shown.
    killPage();
    EXPECT_THAT(app.textsIn("mapStatus"), HasSubstr("n'a pas pu"));
}

TEST_F(Map, APageThatLosesAStyleSheetGivesWayToTheLocalOne)
{
    app.web.fail("/maps/map.css");
    open();
    EXPECT_EQ(evaluate("location.protocol"), "file:") << "the map would have no height";
}

TEST_F(Map, AStretchedWindowShowsMoreOfTheMapAndKeepsItsShapes)
{
    open();
    sailTo(ilotMaitre);
    app.window().resize(1200, 800);
    // Of the 800 rows, 50 lie above the page and 675 belong to it, leaving 75 below. The square
    // further down keeps its size of 100, so nothing is scaled.
    EXPECT_TRUE(pageComesTo("innerWidth == 1200 && innerHeight == 675"));
    const auto& page = app.item("mapPage");
    EXPECT_EQ(page.mapRectToScene({0, 0, 100, 100}), QRectF(0, 50, 100, 100));
    picture("stretched");
}

} // namespace
} // namespace nautelo::test
