/*
 * Runs the refresh of a stored table against a test server and checks what ends up on disk, what
 * is logged and how many body bytes crossed. The end of a refresh is recognised by its line in the
 * debug log, and a stored table also by the onReplaced callback. The Refresh tests call the
 * refresh directly, while the HomeEntries tests set it off by moving between screens, together
 * with the download of the sun table. Disk faults last as long as their guard object lives, hence
 * the inner scopes.
 */
#include "news/TableRefresh.h"

#include "common/Text.h"
#include "device/Device.h"
#include "support/AppDriver.h"
#include "support/services/WeatherServices.h"

namespace nautelo::test {
namespace {

constexpr const char* file = "horaires3.xml";
constexpr const char* path = "/horaires3.xml";

// Laid out exactly as the app stores a table, with two spaces of indent and no final line break,
// so a stored copy can be compared with it directly.
std::string table(const std::string& version)
{
    return "<data-set version=\"" + version + "\">\n  <row>" + version + "</row>\n</data-set>";
}

/// The app's own client, telling how much of the reply under way has come.
class WatchedHttp final : public Http {
public:
    explicit WatchedHttp(Http& http)
        : m_http(http)
    {
    }

    Subscription fetch(HttpRequest request, UpdateHandler handler) override
    {
        received = 0;
        // Takes the place of any progress handler the request came with. It holds a pointer to
        // this object, which must therefore outlive the fetch.
        request.onProgress = [this](HttpProgress progress) { received = progress.received; };
        return m_http.fetch(std::move(request), std::move(handler));
    }

    std::int64_t received = 0;

private:
    Http& m_http;
};

/// The app's own storage, whose first look at a file fails as a disk's can: without telling whether
/// anything is there.
class LookFailsOnce final : public Storage {
public:
    explicit LookFailsOnce(Storage& storage)
        : m_storage(storage)
    {
    }

    Result<std::string> read(std::string_view path) const override { return m_storage.read(path); }
    void peruse(std::string_view path,
                const std::function<void(std::string_view)>& reader) const override
    {
        m_storage.peruse(path, reader);
    }
    Result<FileInfo> info(std::string_view path) const override
    {
        // The exchange returns the old flag and sets it, so the first look gives the error and
        // later ones go to the real storage.
        if (std::exchange(m_failed, true))
            return m_storage.info(path);
        return Error{"cannot look at " + std::string(path)};
    }
    std::vector<FileInfo> list(std::string_view path) const override
    {
        return m_storage.list(path);
    }
    Url url(std::string_view path) const override { return m_storage.url(path); }
    Status write(std::string_view path, std::string_view bytes) override
    {
        return m_storage.write(path, bytes);
    }
    Status makeFolder(std::string_view path) override { return m_storage.makeFolder(path); }
    Status rename(std::string_view path, std::string_view newPath) override
    {
        return m_storage.rename(path, newPath);
    }
    Status remove(std::string_view path) override { return m_storage.remove(path); }

    bool failed() const { return m_failed; }

private:
    Storage& m_storage;
    // Mutable because the look that sets it is a const method.
    mutable bool m_failed = false;
};

struct Refresh : AppTest {
    std::size_t run() { return run(refresh); }

    /// Runs a refresh to its last trace, and tells how many requests it made.
    std::size_t run(TableRefresh& refresh)
    {
        // Counted beforehand because the server keeps the requests of earlier runs too.
        const auto earlier = app.web.requests(path).size();
        refresh.checking_Files();
        EXPECT_TRUE(app.until([&] {
            // Needs checking_Files to log some line of its own before it returns: back() must not
            // meet an empty log, and the closing line of an earlier run would otherwise end the
            // wait at once.
            const std::string& last = app.debug.lines.back();
            return last.starts_with("XML ") || last.starts_with("New XML");
        }));
        return app.web.requests(path).size() - earlier;
    }

    // Only for a file that exists, since the result is dereferenced unchecked.
    std::string stored() { return *app.storage().read(file); }

    const Endpoints endpoints{app.config, ""};
    TableRefresh refresh{app.platform(), endpoints};
    int replacements = 0;
    // Counts the tables stored by this fixture's refresh alone; those of another TableRefresh made
    // in a test are not included. It comes after the counter and the refresh because it uses both.
    Subscription counting = refresh.onReplaced([this] { ++replacements; });
};

TEST_F(Refresh, TheTableIsStoredInItsWrittenFormAndReplacedWhenTheVersionDiffers)
{
    // Everything a table can do without is in here: byte order mark, declaration, comment,
    // processing instruction, Windows line ends and blanks around the text. None of it may reach
    // the stored form.
    app.web.serve(path, "\xEF\xBB\xBF<?xml version='1.0'?><!-- note --><data-set version='4.5'>\r\n"
                        "<row><date> 12 août </date><?x y?>\t<haute></haute></row></data-set>\n");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(stored(), "<data-set version=\"4.5\">\n  <row>\n    <date>12 août</date>\n"
                        "    <haute />\n  </row>\n</data-set>");

    // The content differs from the stored table but the version does not, and the version alone
    // decides, so nothing is replaced.
    app.web.serve(path, table("4.5"));
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(app.debug.lines.back(), "XML file is up to date.");
    EXPECT_EQ(replacements, 1);

    // Versions are compared for being different, not newer, and as text: "4.50" replaces "4.5",
    // "1" replaces "4.50", and a table without a version replaces "1". With the first table that
    // makes four replacements.
    for (const std::string& copy : {table("4.50"), table("1"), std::string("<data-set />")}) {
        app.web.serve(path, copy);
        EXPECT_EQ(run(), 1) << "the new table is the reply in hand";
        EXPECT_EQ(stored(), copy);
    }
    EXPECT_EQ(replacements, 4);
}

TEST_F(Refresh, NothingButATableIsEverStored)
{
    const std::string nested = replaceAll(std::string(100'000, '.'), ".", "<a>")
                               + replaceAll(std::string(100'000, '.'), ".", "</a>");
    // The first reply has a good table under a failing status. The fifth is cut after 40 bytes,
    // just past the "</" of the last closing tag, so its row is complete and only the end shows
    // that it is broken.
    const Response replies[] = {{table("2"), 500},
                                {},
                                {"plain text"},
                                {portalPage()},
                                {table("2").substr(0, 40)},
                                {"<data-set version='2'>" + nested + "</data-set>"}};
    // Each reply is tried with no stored copy and then with one, as a failure must neither create
    // a file nor touch an existing one.
    for (const Response& reply : replies) {
        app.web.respond(path, reply);
        ASSERT_TRUE(app.storage().remove(file));
        run();
        EXPECT_FALSE(app.storage().exists(file));
        ASSERT_TRUE(app.storage().write(file, table("1")));
        run();
        EXPECT_EQ(stored(), table("1"));
    }
    EXPECT_EQ(replacements, 0);
    // The wording depends on the stored copy: "loading" when there is one to check, "download"
    // when there is none.
    EXPECT_TRUE(app.debug.has("XML loading error: HTTP status 500"));
    EXPECT_TRUE(app.debug.has("XML download error: HTTP status 500"));
}

TEST_F(Refresh, ATableThatTheDiskCannotKeepLeavesTheStoredCopyAsItWas)
{
    ASSERT_TRUE(app.storage().write(file, table("1")));
    app.web.serve(path, table("2"));
    {
        const FailingSyncs failing;
        run();
        EXPECT_EQ(app.debug.lines.back(), "XML download error: cannot write horaires3.xml");
    }
    EXPECT_EQ(stored(), table("1"));
    EXPECT_EQ(replacements, 0);
    // With the fault gone, the same object must fetch and store the table. A failed sync does not
    // hold back later downloads as a full disk does.
    run();
    EXPECT_EQ(stored(), table("2"));
}

TEST_F(Refresh, AFailedWriteLeavesTheOldTableWithItsValidators)
{
    constexpr const char* validators = "horaires3.validators";
    constexpr const char* monday = "Mon, 29 Dec 2025 10:00:00 GMT";
    app.web.handle(path, staticFile(table("1"), monday));
    run();
    const auto validatorsNow = [&] {
        const auto text = app.storage().read(validators);
        return text ? *text : "none";
    };
    const std::string kept = validatorsNow();
    // Functions, so that a fault begins only when its turn comes. The shared_ptr<void> lets two
    // unrelated guard types share the array and still runs the right destructor, which ends the
    // fault.
    const std::function<std::shared_ptr<void>()> faults[] = {
        [] { return std::make_shared<FailingSyncs>(); },
        [] { return std::make_shared<FullDisk>(); }};
    for (const auto& fault : faults) {
        app.web.handle(path, staticFile(table("2"), "Tue, 30 Dec 2025 10:00:00 GMT"));
        {
            const auto faulty = fault();
            // A separate object meets the fault, so that what it remembers of a full disk cannot
            // keep the fixture's refresh from asking further down.
            TableRefresh failing{app.platform(), endpoints};
            run(failing);
        }
        EXPECT_EQ(stored(), table("1"));
        // Table and validators must stay a pair. The validators of table 2 beside table 1 would
        // make the server answer that nothing had changed, and the old table would never be
        // replaced.
        EXPECT_EQ(validatorsNow(), kept);

        // The server goes back to the table in hand, which it need not send again.
        app.web.handle(path, staticFile(table("1"), monday));
        // One request without any new body bytes shows that the validators of table 1 were sent
        // and still matched.
        const auto sent = app.web.bodyBytes(path);
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(app.debug.lines.back(), "XML file is up to date.");
        EXPECT_EQ(app.web.bodyBytes(path), sent);
    }
    EXPECT_EQ(replacements, 1);
}

TEST_F(Refresh, ATableThatALookCannotFindIsStillTheOneInHand)
{
    constexpr const char* monday = "Mon, 29 Dec 2025 10:00:00 GMT";
    app.web.handle(path, staticFile(table("1"), monday));
    run();
    const auto sent = app.web.bodyBytes(path);
    // Emptied so that the search for the "does not exist" line sees this refresh only.
    app.debug.lines.clear();

    const Platform& real = app.platform();
    LookFailsOnce storage(real.storage);
    // The app's own platform with only the storage exchanged. The members are given by position,
    // so their order has to follow that of Platform.
    const Platform failing{real.clock,    real.debug,  real.position,       real.permissions,
                           real.launcher, real.http,   real.connectivity,   real.package,
                           storage,       real.stores, real.backgroundFiles};
    TableRefresh refreshing{failing, endpoints};
    EXPECT_EQ(run(refreshing), 1);
    // Shows that the failing look did take place; without it the test would pass for the wrong
    // reason.
    EXPECT_TRUE(storage.failed());
    EXPECT_FALSE(app.debug.has("Local XML file does not exist."));
    EXPECT_EQ(app.debug.lines.back(), "XML file is up to date.");
    EXPECT_EQ(app.web.bodyBytes(path), sent) << "the table is not sent again";
    EXPECT_EQ(replacements, 1);
}

TEST_F(Refresh, ATableWithoutRoomEndsTheOtherRefreshUnderWay)
{
    // Both are asked for before either gets a byte. The first then gets its table at once, and
    // the second a byte at a time, so that it is still on its way when the first finds no room.
    app.web.hold(path);
    app.web.serve(path, table("1"));
    refresh.checking_Files();
    // The first request must have arrived before the reply is changed, or both downloads would get
    // the slow one.
    ASSERT_TRUE(app.until([&] { return app.web.requests(path).size() == 1; }));
    // Table 2 is 49 bytes long, so at 20 ms a byte it takes about one second, well within the two
    // seconds waited at the end.
    app.web.respond(path, {.body = table("2"), .pace = 20ms});
    refresh.checking_Files();
    ASSERT_TRUE(app.until([&] { return app.web.requests(path).size() == 2; }));
    // Collects the closing lines of both refreshes in the order they came, since looking at the
    // last line could not tell one from the other.
    const auto ends = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(app.debug.lines, std::back_inserter(lines), [](const auto& line) {
            return line.starts_with("XML ") || line.starts_with("New XML");
        });
        return lines;
    };
    {
        const FullDisk full;
        app.web.release(path);
        ASSERT_TRUE(app.until([&] { return !ends().empty(); }));
    }
    // Room enough again, and time enough for the second table to have come whole.
    letEventsPass(2s);
    // The second download is stopped by what the first one found, although there is room again by
    // the time its own table would be complete.
    EXPECT_THAT(ends(), testing::ElementsAre("XML download error: cannot write horaires3.xml",
                                             "XML download stopped: the last download found no "
                                             "room on the disk."));
    EXPECT_FALSE(app.storage().exists(file));
    EXPECT_EQ(replacements, 0);
}

TEST_F(Refresh, ADribblingServerIsLetGoAtTheTimeLimitAndTheTableStays)
{
    const Platform& real = app.platform();
    // Stands between the refresh and the real client to show when a byte has arrived, which the
    // loop below needs in order to move the clock.
    WatchedHttp http(real.http);
    const Platform watched{real.clock,    real.debug,  real.position,       real.permissions,
                           real.launcher, http,        real.connectivity,   real.package,
                           real.storage,  real.stores, real.backgroundFiles};
    TableRefresh slow{watched, endpoints};
    // A byte at a time, each 8 s after the one before: every one restarts the stall limit.
    app.web.respond(path, {.body = table("2") + std::string(1000, '\n'), .pace = 2ms});

    // The table in hand comes first, then none, which also covers both wordings of the error.
    for (const bool inHand : {true, false}) {
        if (inHand)
            ASSERT_TRUE(app.storage().write(file, table("1")));
        else
            ASSERT_TRUE(app.storage().remove(file));
        const auto began = app.clock.now();
        std::int64_t seen = 0;
        slow.checking_Files();
        EXPECT_TRUE(app.until([&] {
            // Moves the clock by 8 s whenever more has arrived since the last look. The real wait
            // is only 2 ms a byte, but at one byte a step the 1049 bytes would take 8392 s on the
            // clock, so the time limit has to end it.
            if (std::exchange(seen, http.received) != http.received)
                app.clock.advance(8s);
            const std::string& last = app.debug.lines.back();
            return last.starts_with("XML ") || last.starts_with("New XML");
        }));
        // The clock moves in steps of 8 s, so this equality also needs the limit to be a multiple
        // of 8 s.
        EXPECT_EQ(app.clock.now() - began,
                  timeLimit({.maxReplyBytes = TableRefresh::maxTableBytes}));
        EXPECT_EQ(app.debug.lines.back(),
                  std::string(inHand ? "XML loading error: " : "XML download error: ")
                      + "the reply took too long");
        const auto now = app.storage().read(file);
        EXPECT_EQ(now ? *now : "none", inHand ? table("1") : "none");
    }
    EXPECT_EQ(replacements, 0);
}

TEST_F(Refresh, AStoredCopyThatGetsDamagedIsReplacedEvenAtTheSameVersion)
{
    app.web.serve(path, table("1"));
    run();
    // The cut leaves the version readable and breaks only the closing tag. A check of the version
    // alone would take this copy for the current one.
    ASSERT_TRUE(app.storage().write(file, table("1").substr(0, 40)));
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(stored(), table("1"));
}

TEST_F(Refresh, AServerThatKeepsValidatorsSendsEachTableOnce)
{
    app.web.handle(path, staticFile(table("4.5"), "Mon, 29 Dec 2025 10:00:00 GMT"));
    EXPECT_EQ(run(), 1);
    // The file's details are kept to show that an unchanged table is not written again, which the
    // content alone could not tell.
    const auto written = *app.storage().info(file);
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(app.debug.lines.back(), "XML file is up to date.");
    EXPECT_EQ(*app.storage().info(file), written);
    // Two requests but the bytes of one table: the second reply had no body.
    EXPECT_EQ(app.web.bodyBytes(path), table("4.5").size());

    app.web.handle(path, staticFile(table("4.6"), "Tue, 30 Dec 2025 10:00:00 GMT"));
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(stored(), table("4.6"));
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(app.web.bodyBytes(path), table("4.5").size() + table("4.6").size());
    EXPECT_EQ(replacements, 2);
}

TEST_F(Refresh, ValidatorsAreSentOnlyForTheCopyThatTheyCameWith)
{
    const auto validated = [&] {
        return app.web.requests(path).back().headers.contains("if-none-match");
    };
    app.web.handle(path, staticFile(table("1"), "Mon, 29 Dec 2025 10:00:00 GMT"));
    run();
    // Changes the table behind the back of the refresh and leaves the validators file as it was,
    // so the two no longer belong together.
    ASSERT_TRUE(app.storage().write(file, table("1").substr(0, 40)));
    run();
    // With validators the server would answer that nothing had changed, and the damaged copy would
    // stay.
    EXPECT_FALSE(validated());
    EXPECT_EQ(stored(), table("1"));

    // A copy stored without them gets them when the server next sends the same version.
    ASSERT_TRUE(app.storage().remove("horaires3.validators"));
    run();
    EXPECT_FALSE(validated());
    EXPECT_EQ(app.debug.lines.back(), "XML file is up to date.");
    const auto sent = app.web.bodyBytes(path);
    run();
    EXPECT_TRUE(validated());
    EXPECT_EQ(app.web.bodyBytes(path), sent);
    // The first table and the repair. Fetching the same version to regain its validators replaces
    // nothing.
    EXPECT_EQ(replacements, 2);
}

TEST_F(Refresh, StoredValidatorsThatCouldNotBeSentAsTheyCameAreDropped)
{
    constexpr const char* validators = "horaires3.validators";
    app.web.handle(path, staticFile(table("1"), "Mon, 29 Dec 2025 10:00:00 GMT"));
    run();
    const std::string kept = *app.storage().read(validators);

    // The file's ETag or Last-Modified as a faulty disk or another program could leave it.
    const auto lines = split(kept, "\n");
    // The third and fourth lines of the validators file are the ETag and the Last-Modified, each
    // of which is damaged below while the rest stays intact.
    const std::string etag(lines[2]);
    const std::string lastModified(lines[3]);
    // A carriage return could start a header of its own, a tag of 1 MiB is far too long for one,
    // and 0x7F is a control character.
    const std::pair<std::string, std::string> damage[] = {
        {etag, "\"1\"\rX-Injected: yes"},
        {etag, std::string(1 << 20, 'e')},
        {lastModified, lastModified + '\x7F'},
    };
    for (const auto& [was, now] : damage) {
        ASSERT_TRUE(app.storage().write(validators, replaceAll(kept, was, now)));
        EXPECT_EQ(run(), 1);
        EXPECT_EQ(app.debug.lines.back(), "XML file is up to date.");
        const Request sent = app.web.requests(path).back();
        // Both headers are left out even though only one of the two values was damaged.
        EXPECT_FALSE(sent.headers.contains("if-none-match"));
        EXPECT_FALSE(sent.headers.contains("if-modified-since"));
        // The file is as it was at the start again, so each kind of damage begins from the same
        // state.
        EXPECT_EQ(*app.storage().read(validators), kept) << "the plain reply's take their place";
    }
    EXPECT_EQ(replacements, 1);
}

TEST_F(Refresh, AnETagIsSentBackByteForByte)
{
    // UTF-8, Latin-1 and a byte that is neither: a server compares them as bytes.
    const std::string etag = "\"caf\xC3\xA9-\xE9-\xFF\"";
    app.web.handle(path, staticFile(table("1"), "Mon, 29 Dec 2025 10:00:00 GMT", etag));
    run();
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(app.web.requests(path).back().headers.at("if-none-match"), etag);
    EXPECT_EQ(app.debug.lines.back(), "XML file is up to date.");
    EXPECT_EQ(app.web.bodyBytes(path), table("1").size());
}

/// Trips from a guide back home, with the maker's server serving the packaged tables under new
/// versions, and a sunset of its own on the first day.
struct HomeEntries : AppTest {
    HomeEntries()
    {
        const DiskFolder package(packageFolder());
        tideTimes =
            replaceAll(*package.read("assets/horaires3.xml"), "version=\"4.5\"", "version=\"4.6\"");
        sunTable =
            replaceAll(*package.read("assets/soleil.xml"), "version=\"1.4\"", "version=\"1.5\"");
        // Changes the first sunset in the table, so that 19h00 on the screen proves the server's
        // copy is in use. If the packaged table no longer had 18h42, replace would throw and not
        // quietly leave the table as it was.
        sunTable.replace(sunTable.find("18h42"), 5, "19h00");
        // Noon of the day whose sunset was changed; on another day 19h00 would not be shown.
        app.clock.set(makeDate(2025, 1, 1), 12h);
    }

    void serveStatic()
    {
        app.web.handle(path, staticFile(tideTimes, monday));
        app.web.handle(sunPath, staticFile(sunTable, monday));
    }

    std::size_t bodyBytes() const { return app.web.bodyBytes(path) + app.web.bodyBytes(sunPath); }

    /// Waits for the refresh to end and for the server's sunset to show.
    void settle()
    {
        // Counts the refreshes that ended well so far. The wait is for one more than the last call
        // saw, because lines of earlier trips stay in the log. A refresh that ends in an error is
        // not counted and lets the wait run out.
        const auto ended = [&] {
            return std::ranges::count_if(app.debug.lines, [](const std::string& line) {
                return line == "XML file is up to date." || line.starts_with("New XML");
            });
        };
        EXPECT_TRUE(app.until([&] { return ended() > refreshes; }));
        refreshes = ended();
        EXPECT_TRUE(app.untilText("coucher_txt", "19h00"));
    }

    void launch()
    {
        app.launchToHome();
        settle();
    }

    /// The bytes of the two tables' bodies that one trip moves.
    std::size_t homeEntry()
    {
        // Must be taken before leaving the home screen, as coming back to it is what starts the
        // downloads.
        const auto before = bodyBytes();
        app.goTo(ScreenId::FishingQuotas);
        app.goTo(ScreenId::Home);
        settle();
        return bodyBytes() - before;
    }

    static constexpr const char* sunPath = "/soleil.xml";
    static constexpr const char* monday = "Mon, 29 Dec 2025 10:00:00 GMT";
    std::string tideTimes;
    std::string sunTable;
    std::ptrdiff_t refreshes = 0;
};

TEST_F(HomeEntries, AnUnchangedTableOrSunTableCrossesOnce)
{
    serveStatic();
    launch();
    EXPECT_EQ(bodyBytes(), tideTimes.size() + sunTable.size());
    EXPECT_LT(homeEntry(), 1000U);

    // A second fill, and a new run, whose copy of the sun table is new but whose table is kept.
    const auto before = bodyBytes();
    // Picking another place asks for the sun table again without a closing line in the log, so the
    // wait goes by the number of requests.
    const auto sunRequests = app.web.requests(sunPath).size();
    app.pick("memberCombo", "Thio");
    EXPECT_TRUE(app.until([&] { return app.web.requests(sunPath).size() > sunRequests; }));
    EXPECT_TRUE(app.untilText("coucher_txt", "19h00"));
    EXPECT_EQ(bodyBytes(), before);

    app.quit();
    launch();
    // After a restart only the sun table crosses again. The other table and its validators were
    // read from disk, so its request brought no body.
    EXPECT_EQ(bodyBytes(), before + sunTable.size());
    // The launch, the trip and the second launch each made one request.
    EXPECT_EQ(app.web.requests(path).size(), 3U);
}

TEST_F(HomeEntries, AChangedTableCrossesOnce)
{
    serveStatic();
    launch();
    const auto before = app.web.bodyBytes(path);
    tideTimes = replaceAll(tideTimes, "version=\"4.6\"", "version=\"4.7\"");
    app.web.handle(path, staticFile(tideTimes, "Tue, 30 Dec 2025 10:00:00 GMT"));
    homeEntry();
    // One request for the launch and one for the trip: the new table is taken from the reply that
    // showed the change, with no second request to fetch it.
    EXPECT_EQ(app.web.requests(path).size(), 2U);
    EXPECT_EQ(app.web.bodyBytes(path), before + tideTimes.size());
    EXPECT_THAT(*app.storage().read(file), testing::StartsWith("<data-set version=\"4.7\""));
}

TEST_F(HomeEntries, OnADiskWithoutRoomTheTableIsDownloadedOnceARun)
{
    serveStatic();
    // Held back so that the launch cannot finish its download before the disk is full.
    app.web.hold(path);
    app.launchToHome();
    const auto ended = [&] {
        std::vector<std::string> lines;
        std::ranges::copy_if(app.debug.lines, std::back_inserter(lines),
                             [](const std::string& line) { return line.starts_with("XML "); });
        return lines;
    };
    {
        const FullDisk full;
        app.web.release(path);
        ASSERT_TRUE(app.until([&] { return ended().size() == 1; }));
        // The second visit comes while the disk is still full and must end without asking the
        // server, as the single request below confirms.
        app.goTo(ScreenId::FishingQuotas);
        app.goTo(ScreenId::Home);
        ASSERT_TRUE(app.until([&] { return ended().size() == 2; }));
    }
    EXPECT_THAT(ended(),
                testing::ElementsAre("XML download error: cannot write horaires3.xml",
                                     "XML not checked: the last download found no room on the "
                                     "disk."));
    EXPECT_EQ(app.web.requests(path).size(), 1U);
    EXPECT_FALSE(app.storage().exists(file));

    app.quit();
    launch();
    // What the last run found about the disk does not outlive it, so the new run asks once more
    // and now stores the table.
    EXPECT_EQ(app.web.requests(path).size(), 2U);
    EXPECT_THAT(*app.storage().read(file), testing::StartsWith("<data-set version=\"4.6\""));
}

TEST_F(HomeEntries, AServerWithoutValidatorsSeesTheSameRequestsAsEver)
{
    app.web.serve(path, tideTimes);
    app.web.serve(sunPath, sunTable);
    launch();
    // With nothing to send along, both tables cross whole at each visit even though their versions
    // are unchanged.
    EXPECT_EQ(homeEntry(), tideTimes.size() + sunTable.size());
    EXPECT_EQ(app.web.requests(path).size(), 2U);
    EXPECT_EQ(app.web.requests(sunPath).size(), 2U);
    for (const Request& request : app.web.requests("/*")) {
        EXPECT_FALSE(request.headers.contains("if-none-match")) << request.path;
        EXPECT_FALSE(request.headers.contains("if-modified-since")) << request.path;
    }
}

} // namespace
} // namespace nautelo::test
