/*
 * Exercises the way to the map: consent, the choice between online use and an installed tile set,
 * the tutorial, and installations that succeed, fail or are cancelled. The fixture fills a map
 * server from the site folder, and tests then hold, fail or replace single paths to stop an
 * installation at a chosen stage. Progress is read from the alert panel and the outcome from
 * storage and settings: tiles being unpacked appear under www/tileData2, finished ones under
 * www/tileData.
 */
#include "reserves/TileSets.h"
#include "support/AppDriver.h"
#include "support/services/MapServer.h"

#include <QQuickWindow>

namespace nautelo::test {
namespace {

struct MapEntry : AppTest {
    MapEntry() { serveMaps(app.web, programPath("../share/nautelo/site")); }

    void enter()
    {
        // With an answer already recorded, even a refusal, the consent question does not stand in
        // front of the choices.
        app.settings().set(key::isSendGPSInfoToServer, false);
        app.launchToHome();
        app.goTo(ScreenId::MapEntry);
    }

    bool reaches(ScreenId screen)
    {
        // Some screens open only once other work has ended, so a plain comparison could come too
        // early.
        return app.until([&] { return app.screen() == screen; });
    }

    void startInstall(const std::string& size)
    {
        // Returns once the size is tapped, with the installation still running. The caller has to
        // wait for the stage it wants to see.
        enter();
        app.tap("offlineMap");
        app.tap("sizeMap/" + size);
    }

    void passThePause()
    {
        // The title must be up before the wait, or the second would be spent before the pause
        // begins. A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(app.untilText("alertPanel/title", "Traitement des cartes..."));
        app.wait(1s);
    }
};

TEST_F(MapEntry, AFirstVisitAsksForConsentAndPlaysTheTutorialOnce)
{
    app.launchToHome();
    app.goTo(ScreenId::MapEntry);
    app.picture("consent");
    app.tap("yesShare");
    EXPECT_FALSE(app.shows("sharingQuestion"));
    // Reading the file itself shows that the answer reached storage and not just the settings in
    // memory.
    EXPECT_THAT(*app.storage().read("stores/myAppSavedData45.json"),
                testing::HasSubstr(R"("isSendGPSInfoToServer": true)"));
    EXPECT_TRUE(app.untilText("initMapFilesLabel", "disponibles"));
    app.picture("choice");

    app.tap("offlineMap");
    EXPECT_TRUE(app.untilText("lvl", "Quelque soit le niveau choisit"));
    app.picture("sizes");
    app.tap("sizeMap/hideWindow");
    // The joined text is empty only if both labels are.
    EXPECT_EQ(app.text("text_reserves") + app.text("lvl"), "");

    app.tap("onlineMap");
    ASSERT_EQ(app.screen(), ScreenId::MapTutorial);
    // Waiting two seconds first puts each picture in the middle of a four-second step: they are
    // taken at 2, 6, 10, 14 and 18 seconds, and the map follows at 20.
    app.wait(2s);
    for (const std::string step : {"1", "2", "3", "4"}) {
        app.picture("tutorial-" + step);
        app.wait(4s);
    }
    app.picture("tutorial-5");
    app.wait(2s);
    EXPECT_EQ(app.screen(), ScreenId::Map);

    app.tap("backArrow");
    app.goTo(ScreenId::MapEntry);
    EXPECT_FALSE(app.shows("sharingQuestion"));
    app.tap("onlineMap");
    EXPECT_EQ(app.screen(), ScreenId::Map);
}

TEST_F(MapEntry, ATutorialLeftWithBackIsNotShownAgain)
{
    enter();
    app.tap("onlineMap");
    ASSERT_TRUE(reaches(ScreenId::MapTutorial));
    // Leaving halfway counts as having played the tutorial, so the next tap on onlineMap goes
    // straight to the map.
    app.pressBack();
    app.goTo(ScreenId::MapEntry);
    app.tap("onlineMap");
    EXPECT_EQ(app.screen(), ScreenId::Map);
}

TEST_F(MapEntry, AnInstallEndsOnTheMapAndLaterOffersOnlyLargerSets)
{
    // Holding this archive stops the count at file 2 of 4, so that the panel can be examined while
    // the installation is under way.
    app.web.hold("/maps/tileData/10_001.zip");
    startInstall("medium");
    EXPECT_TRUE(app.untilText("progressFiles", "[ 2 sur 4 ]"));
    EXPECT_FALSE(app.shows("sizeMap"));
    app.picture("install-under-way");
    app.web.release("/maps/tileData/10_001.zip");
    passThePause();
    ASSERT_TRUE(app.untilText("alertPanel/button", "OK"));
    app.picture("install-ended");
    app.tap("alertPanel/button");
    app.tap("skipTutorial");
    app.tap("backArrow");

    app.goTo(ScreenId::MapEntry);
    // Once a set is installed, the entry passes straight on to the map, and larger sets are
    // offered from there.
    ASSERT_EQ(app.screen(), ScreenId::Map);
    app.tap("downloadImg");
    EXPECT_EQ(app.text("title"), "CARTE");
    EXPECT_FALSE(app.shows("onlineOrOffline") || app.enabled("small") || app.enabled("medium"));
    app.picture("more-tiles");

    app.web.hold(tileArchivesPath);
    app.tap("sizeMap_withOnline/large");
    EXPECT_TRUE(app.untilText("progressFiles", "[ 1 sur 20 ]"));
    app.tap("alertPanel/button");
    app.tap("online2");
    EXPECT_EQ(app.screen(), ScreenId::Map);
}

TEST_F(MapEntry, CancellingOrLeavingStopsAnInstall)
{
    startInstall("small");
    ASSERT_TRUE(app.untilText("alertPanel/title", "Traitement des cartes..."));
    EXPECT_EQ(app.text("alertPanel/button"), "ANNULER");
    app.tap("alertPanel/button");
    EXPECT_FALSE(app.shows("alertPanel"));

    app.tap("sizeMap/small");
    ASSERT_TRUE(app.untilText("alertPanel/title", "Traitement des cartes..."));
    app.tap("closeAll");
    EXPECT_EQ(app.screen(), ScreenId::Home);
    // Gives anything still queued by the cancelled installation time to arrive before its traces
    // are looked for.
    app.wait(2s);
    letEventsPass();
    EXPECT_FALSE(app.storage().exists("www/tileData") || heldTileSet(app.settings()));
}

TEST_F(MapEntry, AnInstallCancelledWhileFetchingOrUnpackingLeavesTheNextOneWhole)
{
    // 3000 tiles of 10,000 bytes make about 30 MB, enough work for the unpacking to be caught
    // halfway.
    std::vector<ZipEntry> tiles;
    for (int tile = 0; tile < 3000; ++tile)
        tiles.push_back({"8/0/" + std::to_string(tile) + ".png", std::string(10'000, 'x')});
    app.web.serve("/maps/tileData/8_001.zip", zipArchive(tiles));
    // After a cancellation neither the tile folder nor the record of a set may exist, even once
    // pending events have run.
    const auto cancelled = [&] {
        app.tap("alertPanel/button");
        EXPECT_FALSE(app.shows("alertPanel"));
        letEventsPass();
        EXPECT_FALSE(app.storage().exists("www/tileData/8") || heldTileSet(app.settings()));
    };

    app.web.hold("/maps/tileData/9_001.zip");
    startInstall("small");
    ASSERT_TRUE(app.untilText("progressFiles", "[ 1 sur 2 ]"));
    cancelled();
    // Released only after the cancellation, so that the first attempt ends while its download is
    // still held and the next one can fetch the archive.
    app.web.release("/maps/tileData/9_001.zip");

    app.tap("sizeMap/small");
    passThePause();
    // The first tile in tileData2 proves that unpacking has begun, so this cancellation strikes in
    // the middle of it.
    ASSERT_TRUE(app.until([&] { return app.storage().exists("www/tileData2/8/0/0.png"); }));
    cancelled();

    app.tap("sizeMap/small");
    passThePause();
    ASSERT_TRUE(app.untilText("alertPanel/button", "OK"));
    // All 3000 tiles must be there: the half-unpacked attempt may leave no gap in the next one.
    EXPECT_EQ(app.storage().list("www/tileData/8/0").size(), tiles.size());
    EXPECT_TRUE(app.storage().exists("www/tileData/9") && heldTileSet(app.settings()));
}

TEST_F(MapEntry, AFailedInstallSaysSoAndCanBeTriedAgain)
{
    app.web.fail(tileArchivesPath, 404);
    startInstall("small");
    EXPECT_TRUE(app.untilText("progressFiles", "Le téléchargement a échoué"));
    app.picture("install-failed");
    app.tap("alertPanel/button");
    EXPECT_EQ(app.screen(), ScreenId::MapEntry);
    EXPECT_TRUE(app.shows("sizeMap/small"));
}

TEST_F(MapEntry, AnInstallThatCannotBeRecordedSaysSo)
{
    startInstall("small");
    // A file named stores where the folder belongs makes the settings impossible to save, while
    // tiles under www can still be written.
    ASSERT_TRUE(app.storage().remove("stores") && app.storage().write("stores", "in the way"));
    passThePause();
    ASSERT_TRUE(app.untilText("alertPanel/button", "OK"));
    EXPECT_THAT(app.text("progressFiles"), testing::HasSubstr("n'a pas pu le noter"));
    app.picture("install-not-recorded");
}

TEST_F(MapEntry, TheScreenKeepsDrawingWhileALargeArchiveIsUnpacked)
{
    std::vector<ZipEntry> tiles;
    for (int tile = 0; tile < 4000; ++tile)
        tiles.push_back({"8/0/" + std::to_string(tile) + ".png", std::string(10'000, 'x')});
    app.web.serve("/maps/tileData/8_001.zip", zipArchive(tiles));
    startInstall("small");
    ASSERT_TRUE(app.untilText("alertPanel/title", "Traitement des cartes..."));
    app.wait(1s);

    // A frame drawn when some tiles are out and others are not was drawn during the unpacking.
    int framesMeanwhile = 0;
    EXPECT_TRUE(app.until([&] {
        // The order of these reads matters. begun is read before the frame is grabbed and over
        // after it, so a counted frame lies wholly within the unpacking.
        const bool begun = app.storage().exists("www/tileData2/8/0/0.png");
        const bool drawn = !app.window().grabWindow().isNull();
        const bool over = app.storage().exists("www/tileData2/8/0/3999.png")
                          || app.storage().exists("www/tileData/8");
        framesMeanwhile += begun && drawn && !over;
        return app.text("alertPanel/button") == "OK";
    }));
    EXPECT_GT(framesMeanwhile, 0);
    RecordProperty("framesMeanwhile", framesMeanwhile);
}

TEST_F(MapEntry, AStaleCopyOfThePageIsRenewedBeforeTheMapOpensAndTilesStay)
{
    for (const auto* file : {"www/index.html", "www/copied.txt", "www/tileData/8/0.png"})
        ASSERT_TRUE(app.storage().write(file, "old"));
    // A recorded set makes the entry go on to the map without a choice, so the stale page has to
    // be renewed on the way.
    recordTileSet(app.settings(), TileSet::Large);
    enter();
    ASSERT_TRUE(reaches(ScreenId::Map));
    EXPECT_EQ(*app.storage().read("www/index.html"),
              *app.platform().package.read("site/maps/onlineMaps.html"));
    // Renewing the page by clearing all of www would lose the installed tiles.
    EXPECT_TRUE(app.storage().exists("www/tileData/8/0.png"));
}

TEST_F(MapEntry, WhenThePageCannotBeCopiedBothScreensSaySo)
{
    // With a file in this place no folder can be made, so the page has nowhere to go.
    ASSERT_TRUE(app.storage().write("www", "a file in the folder's place"));
    app.settings().set(key::AlreadyPlayedMap, true);
    enter();
    EXPECT_TRUE(app.untilText("initMapFilesLabel", "n'a pas pu"));
    app.tap("onlineMap");
    app.tap("centerMapImg");
    app.tap("savePosition");
    EXPECT_THAT(app.textsIn("mapStatus"), testing::HasSubstr("n'a pas pu s'ouvrir"));
    EXPECT_EQ(app.text("footerLabel"), "Coordonnées GPS");
    app.picture("failed");
}

TEST_F(MapEntry, OnlyAnAndroidStageOfExactly1600IsTurned)
{
    app.config.deviceMaker = "Android";
    app.launchToHome();
    // The exact width comes last, so that the near misses are not judged by an orientation left
    // over from an earlier turn.
    for (const int width : {1599, 1601, 1600}) {
        app.window().resize(width, 2560);
        app.goTo(ScreenId::MapEntry);
        EXPECT_EQ(app.window().contentOrientation() == Qt::LandscapeOrientation, width == 1600);
        app.pressBack();
    }
}

} // namespace
} // namespace nautelo::test
