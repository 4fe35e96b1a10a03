/*
 * Tests the installation of map tiles, from the choice of archives through download and unpacking
 * to the move into www/tileData. A fixture runs whole installs against a test server and keeps the
 * last progress step, which tells success from failure. Archives are unpacked under www/tileData2
 * first, so a run that fails must leave the installed tiles as they were. The last tests call the
 * unzip service directly with archives that break its limits.
 */
#include "reserves/TileInstall.h"

#include "support/AppDriver.h"
#include "support/services/MapServer.h"

namespace nautelo::test {
namespace {

using enum TileSet;
using State = InstallProgress::State;
using testing::HasSubstr;

TEST(TileSets, OnlyTheSetJustBelowSparesItsArchives)
{
    // Archives are listed from the highest level down. Large takes 24 in full; holding Medium
    // spares its 4 and leaves 20, but holding Small spares none, so the list still ends with level
    // 8.
    const std::tuple<TileSet, std::optional<TileSet>, int, const char*, const char*> cases[] = {
        {Small, std::nullopt, 2, "9_001.zip", "8_001.zip"},
        {Medium, std::nullopt, 4, "11_001.zip", "8_001.zip"},
        {Medium, Small, 2, "11_001.zip", "10_001.zip"},
        {Large, Small, 24, "14_013.zip", "8_001.zip"},
        {Large, Medium, 20, "14_013.zip", "12_001.zip"},
    };
    for (const auto& [wanted, held, count, first, last] : cases) {
        const auto names = tileDataSetList(wanted, held);
        EXPECT_EQ(std::ssize(names), count);
        EXPECT_EQ(names.front(), first);
        EXPECT_EQ(names.back(), last);
    }
}

struct Install : AppTest {
    Install()
    {
        serveMaps(app.web, {});
        log.enable();
        // This tile tells the outcomes apart: a finished install replaces its level, a failed one
        // must leave it in place.
        EXPECT_TRUE(app.storage().write("www/tileData/9/old.png", "old"));
    }

    /// Runs an install of the small set to its end. `drive`, if any, runs first, with the last
    /// step shown.
    InstallProgress install(const TileInstall::Listener& onStep = {},
                            const std::function<void(const InstallProgress&)>& drive = {})
    {
        const Endpoints endpoints(app.config, {});
        InstallProgress last;
        // The install starts here and reports through a reference to `last`. As `running` is
        // declared after `last` and `endpoints`, it is destroyed before them and cannot report to
        // a dead object.
        const TileInstall running(Small, app.platform(), endpoints, log, [&](const auto& step) {
            last = step;
            if (onStep)
                onStep(step);
        });
        if (drive)
            drive(last);
        // Waits in two stages: until the title shows the processing phase or the run has stopped,
        // then, after a second of test time, until the state is final. The state is part of the
        // first condition so that a failed download does not wait for a title that will not come.
        EXPECT_TRUE(app.until(
            [&] { return last.state != State::Running || last.title.starts_with("Trait"); }));
        app.wait(1s);
        EXPECT_TRUE(app.until([&] { return last.state != State::Running; }));
        return last;
    }

    // Takes the newest debug line, so the failure must be the last thing logged. No map version
    // may be set, or the app would count the set as installed.
    void expectFailure(const InstallProgress& end, const char* debugLine)
    {
        EXPECT_EQ(end.state, State::Failed);
        EXPECT_THAT(app.debug.lines.back(), HasSubstr(debugLine));
        EXPECT_FALSE(app.settings().isSet(key::myMapsVersion));
        EXPECT_TRUE(app.storage().exists("www/tileData/9/old.png"));
    }

    Status unzip(const std::string& archive, UnzipLimits limits)
    {
        EXPECT_TRUE(app.storage().write("a.zip", archive));
        std::optional<Status> outcome;
        // Turns the callback into a return value. `job` is held until the outcome is in, and is
        // destroyed before the `outcome` it writes to.
        const auto job = app.platform().backgroundFiles.unzip(
            "a.zip", "out", limits, [&](const Status& status) { outcome = status; });
        EXPECT_TRUE(app.until([&] { return outcome.has_value(); }));
        return outcome.value();
    }

    MapLog log{app.debug};
};

TEST_F(Install, ReplacesItsOwnLevelsAndKeepsTheOthers)
{
    ASSERT_TRUE(app.storage().write("www/tileData/12/other.png", "other"));
    // A remnant of an earlier run. Level 13 is not in the small set, so it must not be moved in
    // with the new levels; the folder count below would then be 4.
    ASSERT_TRUE(app.storage().write("www/tileData2/13/left-over.png", "half"));
    std::vector<std::string> steps;
    install([&](const InstallProgress& step) {
        const auto line = step.title + step.progressFiles + step.progressPercent();
        // Repeated equal lines are merged, as the number of steps reported at one percentage is
        // not part of what is tested.
        if (steps.empty() || steps.back() != line)
            steps.push_back(line);
    });

    EXPECT_THAT(steps,
                testing::ElementsAre("Téléchargement des cartes[ 1 sur 2 ][ 0.00% ]",
                                     "Téléchargement des cartes[ 1 sur 2 ][ 100.00% ]",
                                     "Téléchargement des cartes[ 2 sur 2 ][ 0.00% ]",
                                     "Téléchargement des cartes[ 2 sur 2 ][ 100.00% ]",
                                     "Traitement des cartes...[ 2 sur 2 ][ 100.00% ]",
                                     "Traitement des cartes...Traitement en cours...[ 0.00% ]",
                                     "Traitement des cartes...Traitement en cours...[ 50.00% ]",
                                     "Traitement des cartes...Traitement en cours...[ 75.00% ]",
                                     "Traitement terminéTraitement en cours...[ 100.00% ]"));
    EXPECT_EQ(*app.storage().read("www/tileData/9/001/0.png"), "tile of 9_001");
    EXPECT_FALSE(app.storage().exists("www/tileData/9/old.png"));
    EXPECT_EQ(app.storage().list("www/tileData").size(), 3) << "8, 9 and 12";
    EXPECT_THAT(*app.storage().read("stores/myAppSavedData45.json"),
                HasSubstr("smallMapsDownloaded"));
}

TEST_F(Install, AMoveCutShortByTheEndOfARunIsEndedAtTheNextStart)
{
    // Level 8 was moved in before the old one was removed; level 9 was set aside and no more.
    ASSERT_TRUE(app.storage().write("www/tileData/8/new.png", "new"));
    ASSERT_TRUE(app.storage().write("www/tileData/8.replaced/old.png", "old"));
    ASSERT_TRUE(app.storage().rename("www/tileData/9", "www/tileData/9.replaced"));
    app.launch();
    const auto names = [&] {
        std::vector<std::string> names;
        for (const auto& entry : app.storage().list("www/tileData"))
            names.push_back(entry.name);
        return names;
    };
    // Polled, since the repair need not be done when launch returns. Equality with the two bare
    // names also proves that no ".replaced" folder is left: level 8 keeps its new tiles, level 9
    // gets its old ones back.
    ASSERT_TRUE(app.until([&] { return names() == std::vector<std::string>{"8", "9"}; }));
    EXPECT_EQ(*app.storage().read("www/tileData/8/new.png"), "new");
    EXPECT_EQ(*app.storage().read("www/tileData/9/old.png"), "old");
}

TEST_F(Install, ADownloadOfUnknownLengthSaysSoUntilItEnds)
{
    // A chunked reply announces no total size. Only the first archive is sent so, hence the set
    // must hold "[ 1 sur 2 ]" and nothing for the second.
    app.web.respond("/maps/tileData/9_001.zip",
                    {.body = zipArchive({{"9/0.png", "tile"}}), .chunked = true});
    std::set<std::string> unknown;
    const auto end = install([&](const InstallProgress& step) {
        if (step.lengthUnknown)
            unknown.insert(step.progressFiles);
    });
    EXPECT_EQ(end.state, State::Ended);
    EXPECT_THAT(unknown, testing::ElementsAre("[ 1 sur 2 ]"));
}

TEST_F(Install, AnArchiveHasTheTimeThatItsSizeNeedsOnASlowLink)
{
    // A byte each 10 s, so this archive comes in some twenty minutes, where the largest one that
    // is accepted would have over two hours.
    const std::string archive = zipArchive({{"9/0.png", "tile"}});
    const auto valve = std::make_shared<Valve>();
    app.web.respond("/maps/tileData/9_001.zip", {.body = archive, .valve = valve});
    int steps = 0;
    const auto countSteps = [&](const InstallProgress&) { ++steps; };
    const auto end = install(countSteps, [&](const InstallProgress& last) {
        for (std::size_t sent = 0; sent < archive.size() && last.state == State::Running; ++sent) {
            // Counted before the byte is let through, so that its step cannot be missed. Waiting
            // for that step keeps the clock from running ahead of the transfer, which would cause
            // a timeout the test does not mean to provoke.
            const int before = steps;
            app.clock.advance(10s);
            valve->open(1);
            EXPECT_TRUE(app.until([&] { return steps > before || last.state != State::Running; }));
        }
        valve->open(archive.size()); // The server's side ends at once, whatever happened.
    });
    EXPECT_EQ(end.state, State::Ended) << app.debug.lines.back();
    EXPECT_TRUE(app.storage().exists("www/tileData/9/0.png"));
}

TEST_F(Install, AFailureRecordsNothingAndLeavesInstalledTilesAlone)
{
    // The second archive fails, so the first has already been fetched when the run ends. The cases
    // below share one storage, and each checks again that the old tile is there and no version is
    // set.
    const auto* secondArchive = "/maps/tileData/8_001.zip";
    app.web.fail(secondArchive);
    expectFailure(install(), "ioErrorMultiHandler() HTTP status 500");

    app.web.serve(secondArchive, "<html>Not a zip</html>");
    expectFailure(install(), "zip process ERROR: ");

    // A good archive again, so that this run gets past unpacking and fails in the moves.
    app.web.serve(secondArchive, zipArchive({{"8/0.png", "tile"}}));
    int halfway = 0;
    const auto loseAFolderBeforeTheMoves = [&](const InstallProgress& step) {
        // The counter rises only on steps at exactly one half, and the folder is removed on the
        // second of them. Level 9 then has nothing to move, while its old tiles must stay.
        if (step.share == 0.5 && ++halfway == 2)
            std::ignore = app.storage().remove("www/tileData2/9");
    };
    expectFailure(install(loseAFolderBeforeTheMoves), "I/O Error. ");

    for (const auto* archive : {secondArchive, "/maps/tileData/9_001.zip"})
        app.web.serve(archive, zipArchive({{"readme.txt", "no folder"}}));
    expectFailure(install(), "No folder");

    // Each install builds its endpoints from the config anew, so clearing the host takes effect in
    // the next run.
    app.config.makerHost.clear();
    expectFailure(install(), "No server");
}

TEST_F(Install, AnUnsafeArchiveIsRefusedBeforeAnythingIsWritten)
{
    const UnzipLimits limits{.bytes = 1000, .entries = 3};
    const ZipEntry fair{"8/0.png", std::string(600, 'x')};
    // Every archive starts with a fair entry, so a missing "out" folder shows that all entries are
    // checked before the first is written. The last two exceed a limit by one: 600 + 401 = 1001
    // bytes, and four entries where three are allowed.
    const std::vector<ZipEntry> archives[] = {
        {fair, {"../escaped", "x"}},
        {fair, {"8/../../escaped", "x"}},
        {fair, {"..\\escaped", "x"}},
        {fair, {app.dataFolder.path() + "/escaped", "x"}},
        {fair, {.name = "link", .content = "..", .isLink = true}},
        {fair, {"8/1.png", std::string(401, 'x')}},
        {fair, {"a", ""}, {"b", ""}, {"c", ""}},
    };
    for (const auto& entries : archives) {
        EXPECT_FALSE(unzip(zipArchive(entries), limits)) << entries[1].name;
        EXPECT_FALSE(app.storage().exists("out") || app.storage().exists("escaped"));
    }
    // Exactly at both limits, with 600 + 400 = 1000 bytes and three entries. Two dots inside a
    // name, as in "a..b", do not lead to a parent folder and must be accepted.
    EXPECT_TRUE(unzip(zipArchive({fair, {"9/", ""}, {"8/a..b", std::string(400, 'x')}}), limits));
}

TEST_F(Install, AnEntryThatUnderstatesItsSizeIsCutShort)
{
    auto archive = zipArchive({{"8/0.png", std::string(1 << 20, 'x')}});
    // "PK\1\2" opens a record of the zip's central directory, and the unpacked size is the four
    // bytes at offset 24, lowest first. The 1,048,576 byte entry now claims to hold 1, which
    // passes a check of declared sizes, so the limit must also be kept while unpacking.
    const auto unpackedSize = archive.rfind("PK\1\2") + 24;
    // The length 4 is given because a string made from the literal alone would end at its first
    // zero byte.
    archive.replace(unpackedSize, 4, std::string("\1\0\0\0", 4));
    EXPECT_FALSE(unzip(archive, {.bytes = 1000}));
    const auto unpacked = app.storage().info("out/8/0.png");
    // Both a missing file and a partial one are accepted, as long as no more than the limit
    // reached the disk.
    EXPECT_LE(unpacked ? unpacked->size : 0, 1000);
}

} // namespace
} // namespace nautelo::test
