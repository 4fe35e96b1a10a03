#include "news/TableRefresh.h"

#include "common/Text.h"
#include "support/AppDriver.h"
#include "support/services/WeatherServices.h"

namespace nautelo::test {
namespace {

constexpr const char* file = "horaires3.xml";
constexpr const char* path = "/horaires3.xml";

std::string table(const std::string& version)
{
    return "<data-set version=\"" + version + "\">\n  <row>" + version + "</row>\n</data-set>";
}

struct Refresh : AppTest {
    /// Runs a refresh to its last trace, and tells how many requests it made.
    std::size_t run()
    {
        const auto earlier = app.web.requests(path).size();
        refresh.checking_Files();
        EXPECT_TRUE(app.until([&] {
            const std::string& last = app.debug.lines.back();
            return last.starts_with("XML ") || last.starts_with("New XML");
        }));
        return app.web.requests(path).size() - earlier;
    }

    std::string stored() { return *app.storage().read(file); }

    const Endpoints endpoints{app.config, ""};
    TableRefresh refresh{app.platform(), endpoints};
    int replacements = 0;
    Subscription counting = refresh.onReplaced([this] { ++replacements; });
};

TEST_F(Refresh, TheTableIsStoredInItsWrittenFormAndReplacedWhenTheVersionDiffers)
{
    app.web.serve(path, "\xEF\xBB\xBF<?xml version='1.0'?><!-- note --><data-set version='4.5'>\r\n"
                        "<row><date> 12 août </date><?x y?>\t<haute></haute></row></data-set>\n");
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(stored(), "<data-set version=\"4.5\">\n  <row>\n    <date>12 août</date>\n"
                        "    <haute />\n  </row>\n</data-set>");

    app.web.serve(path, table("4.5"));
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(app.debug.lines.back(), "XML file is up to date.");
    EXPECT_EQ(replacements, 1);

    for (const std::string& copy : {table("4.50"), table("1"), std::string("<data-set />")}) {
        app.web.serve(path, copy);
        EXPECT_EQ(run(), 2);
        EXPECT_EQ(stored(), copy);
    }
    EXPECT_EQ(replacements, 4);
}

TEST_F(Refresh, NothingButATableIsEverStored)
{
    const std::string nested = replaceAll(std::string(100'000, '.'), ".", "<a>")
                               + replaceAll(std::string(100'000, '.'), ".", "</a>");
    const Response replies[] = {{table("2"), 500},
                                {},
                                {"plain text"},
                                {portalPage()},
                                {table("2").substr(0, 40)},
                                {"<data-set version='2'>" + nested + "</data-set>"}};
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
    EXPECT_TRUE(app.debug.has("XML loading error: HTTP status 500"));
    EXPECT_TRUE(app.debug.has("XML download error: HTTP status 500"));
}

TEST_F(Refresh, AStoredCopyThatGetsDamagedIsReplacedEvenAtTheSameVersion)
{
    app.web.serve(path, table("1"));
    run();
    ASSERT_TRUE(app.storage().write(file, table("1").substr(0, 40)));
    EXPECT_EQ(run(), 1);
    EXPECT_EQ(stored(), table("1"));
}

} // namespace
} // namespace nautelo::test
