/*
 * Walks the fish guide page by page against a table of the fish and their places. Page 1 opens the
 * guide, pages 2 to 7 list the fish by name, 8 to 12 by picture, and 13 to 60 show one fish each.
 * The walk opens each entry of a list, checks the fish's page and returns, then compares the
 * page's buttons with the full expected set. Separate tests cover the shark panel and the store
 * link.
 */
#include "GuideTest.h"

#include <QQuickItem>

#include <algorithm>

namespace nautelo::test {
namespace {

using FishGuide = GuideTest;
using std::to_string;

/// The fish in the order of the list by name.
struct Fish {
    // Names the entry in the list by name and, with ".svg", the drawing on the fish's own page.
    std::string word;
    // The fish's own page; each number from 13 to 60 occurs once in the table.
    int page;
    /// 0 for a fish that the list by name lacks.
    int byName;
    int byPicture;
};

// The order of the rows matters: the walk expects entries that share a page of the list by name to
// run down it in this order. A new fish must go where that list shows it.
const Fish listed[] = {
    {"bec", 41, 2, 10},
    {"bossuBlanc", 36, 2, 10},
    {"bossuDore", 40, 2, 10},
    {"carangueGrosse", 16, 2, 8},
    {"carangueBleue", 22, 2, 8},
    {"caranguePailletee", 21, 2, 8},
    {"chirurgienJaune", 15, 2, 8},
    {"chirurgienBleu", 52, 2, 11},
    {"chirurgienBagnard", 17, 2, 8},
    {"chirurgienClown", 13, 3, 8},
    {"empereur", 47, 3, 11},
    {"gaterin", 54, 3, 12},
    {"grosYeux", 59, 3, 12},
    {"locheBleue", 31, 3, 9},
    {"locheGeante", 32, 3, 10},
    {"locheCrasseuse", 34, 3, 10},
    {"lutjan", 45, 3, 11},
    {"mereLoche", 33, 3, 10},
    {"merouSelle", 55, 4, 12},
    {"merouVoile", 60, 4, 10},
    {"murene", 37, 4, 10},
    {"napoleon", 28, 4, 9},
    {"nasonJaune", 48, 4, 11},
    {"nasonBleu", 49, 4, 11},
    {"pastenague", 51, 4, 12},
    {"perroquet", 26, 4, 9},
    {"perroquetBosse", 20, 5, 8},
    {"perroquetBleu", 29, 5, 9},
    {"perroquetJaune", 38, 5, 10},
    {"perroquetBanane", 19, 5, 8},
    {"platax", 53, 5, 11},
    {"ange", 58, 5, 12},
    {"porc", 30, 5, 9},
    {"papillon", 27, 5, 11},
    {"manta", 46, 5, 12},
    {"requinPointe", 25, 6, 9},
    {"requinGris", 24, 6, 9},
    {"requinLimon", 50, 6, 9},
    {"requinPointesBlanche", 23, 6, 9},
    {"requinTigre", 35, 6, 9},
    {"rouget", 43, 6, 11},
    {"rougetNuit", 42, 6, 11},
    {"saumonee", 57, 6, 12},
    {"saupe", 39, 6, 10},
    {"sergeant", 14, 7, 8},
    {"vivaneau", 44, 7, 11},
    {"mekoua", 18, 7, 8},
    {"merou", 56, 0, 12},
};

// Entries bear the bare word in the list by name and the word with "_img" in the one by picture,
// apart from two irregular names. A byName of 0 matches no list page, so such a fish gets its
// picture name.
std::string entryName(const Fish& fish, int listPage)
{
    if (listPage == fish.byName)
        return fish.word;
    if (fish.word == "carangueBleue")
        return "carangueBleu_img";
    return fish.word == "saumonee" ? "saumoneeLeopard_img" : fish.word + "_img";
}

struct FishList : GuideTest {
    /// Leafs through a list, opening each of its fish and coming back.
    void walk(int first, int last, const std::string& otherList)
    {
        for (int number = first; number <= last; ++number) {
            SCOPED_TRACE("page " + to_string(number));
            ASSERT_EQ(page(), to_string(number));
            picture("page-" + page());
            // Begins with the button to the other list; the fish and the paging buttons are added
            // as they apply.
            std::set<std::string> expected{otherList};
            // The list by name runs in the order of the table.
            std::vector<qreal> rows;
            // An entry's position is read before visit() leaves the page. On pages of the list by
            // picture no row is collected, so the check of the order passes on an empty list.
            for (const Fish& fish : listed) {
                if (fish.byName == number)
                    rows.push_back(app.item(fish.word).y());
                if (fish.byName == number || fish.byPicture == number)
                    expected.insert(visit(fish, number));
            }
            EXPECT_TRUE(std::ranges::is_sorted(rows));
            if (number > first)
                expected.insert("prevBtn");
            if (number < last)
                expected.insert("nextBtn");
            // Compares whole sets, so a surplus button fails as surely as a missing one, including
            // prevBtn on the first page or nextBtn on the last.
            EXPECT_EQ(buttons(), expected);
            if (number < last)
                app.tap("nextBtn");
        }
        // Goes back to the first page, which also leaves the guide where switchFromEachPage() has
        // to start.
        for (int number = last - 1; number >= first; --number) {
            app.tap("prevBtn");
            EXPECT_EQ(page(), to_string(number));
        }
    }

    /// Switches lists from each page of one, which must always lead to the other's first page.
    void switchFromEachPage(int pages, const char* there, const char* otherFirst, const char* back)
    {
        // Returning from the other list lands on the first page again, so each round counts its
        // turns from there: with the list by name, two turns reach page 4.
        for (int turns = 0; turns < pages; ++turns) {
            for (int turn = 0; turn < turns; ++turn)
                app.tap("nextBtn");
            app.tap(there);
            EXPECT_EQ(page(), otherFirst);
            app.tap(back);
        }
    }

    // Opens an entry, checks that its caption became the page's title, and comes back. The result
    // is the entry's name, which the caller adds to the buttons it expects.
    std::string visit(const Fish& fish, int listPage)
    {
        SCOPED_TRACE(fish.word);
        auto entry = entryName(fish, listPage);
        const auto caption = app.text(entry);
        app.tap(entry);
        EXPECT_EQ(page(), to_string(fish.page));
        EXPECT_EQ(app.text("pageTitle"), caption);
        // The slash ties the match to the complete file name, so a longer name with the same
        // ending does not pass.
        EXPECT_THAT(app.property("drawing", "file"), testing::EndsWith('/' + fish.word + ".svg"));
        expectSoundPage();
        app.tap("sommaire");
        // The way back must lead to the list page the fish was opened from, not to the start of
        // the list.
        EXPECT_EQ(page(), to_string(listPage));
        return entry;
    }
};

TEST_F(FishList, ByName)
{
    open(ScreenId::FishGuide);
    app.tap("nomBtn");
    walk(2, 7, "imageBtn");
    switchFromEachPage(6, "imageBtn", "8", "nomImgBtn");
}

TEST_F(FishList, ByPicture)
{
    open(ScreenId::FishGuide);
    app.tap("imageBtn");
    // Covers all the fish in the table, including "merou", which the list by name lacks.
    walk(8, 12, "nomImgBtn");
    switchFromEachPage(5, "nomImgBtn", "2", "imageBtn");
}

TEST_F(FishGuide, TheSharkPanelLeavesTheWayBackFreeAndIsNotRemembered)
{
    open(ScreenId::FishGuide);
    // The picture list opens on page 8, so one turn reaches page 9, where this shark is listed.
    for (const auto* name : {"imageBtn", "nextBtn", "requinGris_img"})
        app.tap(name);
    picture("page-24");
    app.tap("showImg");
    picture("page-24-panel");
    app.tap("closeShark");
    EXPECT_FALSE(app.shows("sharkPosition"));

    // Leaves the page with the panel still open, to show that the button back works beneath it and
    // that the panel is closed on the next visit.
    app.tap("showImg");
    EXPECT_TRUE(app.shows("sharkPosition"));
    app.tap("sommaire");
    EXPECT_EQ(page(), "9");
    app.tap("requinGris_img");
    EXPECT_FALSE(app.shows("sharkPosition") || app.shows("closeShark"));

    app.pressBack();
    EXPECT_EQ(app.screen(), ScreenId::Home);
    app.goTo(ScreenId::FishGuide);
    // The guide does not remember its page either: it was left on a fish and opens at the start.
    EXPECT_EQ(page(), "1");
}

TEST_F(FishGuide, TheStoreLinkFollowsTheDeviceOnceItIsSet)
{
    open(ScreenId::FishGuide);
    picture("page-1");
    // With no app set, the store button is disabled, while the other link on the page already
    // works.
    EXPECT_FALSE(app.enabled("appli"));
    app.tap("logoPacific");

    app.config.fishAppPackage = "org.example.fish";
    app.config.fishAppName = "fish";
    app.config.fishAppNumber = "42";
    for (const auto* maker : {"Android Linux", "Desktop"}) {
        app.config.deviceMaker = maker;
        // Opens the guide anew so that it meets the changed settings. A maker text containing
        // "Android" should give the package link, and "Desktop" the one built from name and
        // number.
        open(ScreenId::FishGuide);
        app.tap("appli");
        EXPECT_EQ(page(), "1");
    }
    EXPECT_THAT(
        app.launcher.links,
        testing::ElementsAre("http://www.spc.int/?lang=fr",
                             "https://play.google.com/store/apps/details?id=org.example.fish",
                             "https://apps.apple.com/fr/app/fish/id42?mt=8"));
}

} // namespace
} // namespace nautelo::test
