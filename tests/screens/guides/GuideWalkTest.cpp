/*
 * Explores a guide as a graph: pages are nodes, the buttons that show are edges, and the map that
 * comes out is compared whole with the expected one. The search goes breadth first from page 1 and
 * keeps, for each page found, the taps that lead to it. Before each tap the page is reached again
 * from a fresh screen, so no tap depends on where the one before it ended. The protected species,
 * whose pages are separate screens, are visited by a plain loop instead.
 */
#include "GuideTest.h"

#include "common/Text.h"

#include <deque>
#include <map>

namespace nautelo::test {
namespace {

/// Where each control of each page leads: to a page, or "out" of the app. A page of a guide other
/// than the screen's first one is written "guide/page".
using Moves = std::map<std::string, std::map<std::string, std::string>>;

struct GuideWalk : GuideTest {
    /// Taps every control of every page that can be reached, and tells where each one led. The Back
    /// key leaves every page for home.
    Moves walk(ScreenId screen)
    {
        open(screen);
        m_firstGuide = guideName();
        Moves moves;
        // The taps that lead from page 1 to each page found so far. In the recreational rules page
        // 6 has "matos", and page 8, found from it, has "matos" then "obli".
        std::map<std::string, std::vector<std::string>> ways{{"1", {}}};
        for (std::deque<std::string> waiting{"1"}; !waiting.empty(); waiting.pop_front()) {
            const std::string from = waiting.front();
            SCOPED_TRACE("page " + from);
            const auto way = ways[from];
            enterAgain(screen, way);
            picture("page-" + replaceAll(from, "/", "-"));
            for (const std::string& name : buttons()) {
                enterAgain(screen, way);
                const auto to = moves[from][name] = tapAndTell(screen, name);
                // The move is recorded first, whatever its end. Only a page of this screen not met
                // before is queued: emplace refuses a known page, which ends the walk even though
                // back buttons form loops.
                if (to == "out" || to.starts_with("screen") || !ways.emplace(to, way).second)
                    continue;
                ways[to].push_back(name);
                waiting.push_back(to);
            }
            enterAgain(screen, way);
            app.pressBack();
            EXPECT_EQ(app.screen(), ScreenId::Home);
        }
        return moves;
    }

private:
    void enterAgain(ScreenId screen, const std::vector<std::string>& way)
    {
        // Going through another screen makes the next goTo a real change of screen, even if the
        // guide is already showing, so that the taps count from page 1.
        app.goTo(ScreenId::Empty);
        app.goTo(screen);
        for (const std::string& name : way)
            app.tap(name);
    }

    std::string tapAndTell(ScreenId screen, const std::string& name)
    {
        // Links of earlier taps must go, or this tap would be told as "out".
        app.launcher.links.clear();
        app.tap(name);
        if (app.screen() != screen)
            return "screen " + std::to_string(static_cast<int>(app.screen()));
        if (!app.launcher.links.empty())
            return "out";
        // A page identifier is unique within its guide only, hence the prefix for a second guide.
        // A button that does nothing is told as leading to its own page, which then differs from
        // the expected map.
        return guideName() == m_firstGuide ? page() : guideName() + '/' + page();
    }

    // Set by walk before its first tap; tapAndTell compares with it.
    std::string m_firstGuide;
};

TEST_F(GuideWalk, ProfessionalRules)
{
    Moves expected{
        {"1", {{"admin", "2"}, {"navig", "5"}, {"matos", "6"}, {"filet", "13"}}},
        {"2", {{"autorisation", "3"}, {"carnet", "4"}, {"pied", "16"}, {"speciales", "15"}}},
        {"6", {{"obli", "8"}, {"interdit", "7"}, {"autorise", "17"}}},
        {"8", {{"cinquieme", "9"}, {"quatrieme", "10"}, {"troisieme", "11"}, {"troisieme2", "12"}}},
    };
    // The index operator adds the way back to pages 2, 6 and 8, which already have a row, and
    // creates a row for the others. Even page 9, three taps deep, goes straight back to page 1.
    for (int page = 2; page <= 13; ++page)
        expected[std::to_string(page)]["backPro"] = "1";
    for (const auto* page : {"15", "16", "17"})
        expected[page]["backtoPro"] = "1";
    EXPECT_EQ(walk(ScreenId::ProfessionalRules), expected);
}

TEST_F(GuideWalk, RecreationalRules)
{
    Moves expected{
        {"1", {{"peche", "4"}, {"matos", "6"}, {"filet", "13"}}},
        {"6", {{"obli", "8"}, {"interdit", "7"}, {"autorise", "14"}}},
        {"8", {{"basique", "9"}, {"cotier", "10"}, {"hauturier", "11"}}},
    };
    for (const auto* page : {"4", "6", "7", "8", "9", "10", "11", "13", "14"})
        expected[page]["backPro"] = "1";
    EXPECT_EQ(walk(ScreenId::RecreationalRules), expected);
}

TEST_F(GuideWalk, VhfAndSafetyEquipment)
{
    // The equipment pages belong to a second guide on the same screen, and both guides have a page
    // 2 and a page 3.
    const std::string safety = "Symbole53_188/";
    const Moves expected{
        {"1", {{"canauxVHF", "2"}, {"contacts", "3"}, {"materiels", safety + "2"}}},
        {"2",
         {{"zoomNord", "north"}, {"zoomSud", "south"}, {"zoomIles", "islands"}, {"closeMap", "1"}}},
        {"north", {{"closeMap", "2"}}},
        {"south", {{"closeMap", "2"}}},
        {"islands", {{"closeMap", "2"}}},
        {"3", {{"backVHF", "1"}}},
        {safety + "2", {{"twomiles", safety + "3"}, {"sixmiles", safety + "4"}, {"backOne", "1"}}},
        {safety + "3", {{"back", safety + "2"}}},
        {safety + "4", {{"back", safety + "2"}}},
    };
    EXPECT_EQ(walk(ScreenId::VhfChannels), expected);
}

TEST_F(GuideWalk, StarfishAndBirds)
{
    // In the moves below, "screen 31" holds the number of a ScreenId. The walk records such an end
    // and does not follow it.
    const std::string birds = "fondoiseaux_203/";
    const Moves expected{
        {"1", {{"acan", "2"}, {"oiseaux", birds + "1"}}},
        {"2",
         {{"goSignalement", "screen 31"}, {"goSignalement2", "screen 31"}, {"backtoOne", "1"}}},
        {birds + "1", {{"pdfOiseaux", "out"}, {"carteOiseaux", birds + "2"}, {"backtoOne", "1"}}},
        {birds + "2", {{"backOne", birds + "1"}, {"backtoOne", "1"}}},
    };
    EXPECT_EQ(walk(ScreenId::SeaInstructions), expected);
}

TEST_F(GuideWalk, Quotas)
{
    const Moves expected{
        {"1", {{"pdfCode", "out"}, {"pdfCodeNord", "out"}, {"menuBar", "screen 34"}}}};
    EXPECT_EQ(walk(ScreenId::FishingQuotas), expected);
}

TEST_F(GuideWalk, YearlyCalendar)
{
    const Moves expected{{"1", {{"nextMonths", "2"}}}, {"2", {{"prevMonths", "1"}}}};
    EXPECT_EQ(walk(ScreenId::YearlyCalendar), expected);
}

TEST_F(GuideWalk, ProtectedSpecies)
{
    // The button to tap, the number of the screen it opens, and the item that holds that page's
    // text.
    const std::tuple<const char*, int, std::string> species[] = {
        {"tortue", 12, "bulle"},         {"napoleon", 13, "bulleNapo"},
        {"requin", 14, "bulleRequin"},   {"nautile", 15, "bulleNautile"},
        {"dugong", 16, "bulleDugong"},   {"toutoute", 17, "bulleToutoute"},
        {"gorgone", 18, "bulleGorgone"}, {"casque", 19, "bulleCasque"},
        {"volute", 24, "bulleVolute"}};
    open(ScreenId::ProtectedSpecies);
    picture("list");
    // A tile added to the list but not to this table fails here. The close button is not among
    // those counted.
    EXPECT_EQ(buttons().size(), std::size(species));
    for (const auto& [button, screen, bubble] : species) {
        SCOPED_TRACE(button);
        app.tap(button);
        EXPECT_EQ(static_cast<int>(app.screen()), screen);
        EXPECT_TRUE(app.shows(bubble + "/maskt/content_mc"));
        picture(button);
        app.tap("backEspeces");
        // Stops the test if the way back fails, since the next tile can be tapped only on the
        // list.
        ASSERT_EQ(app.screen(), ScreenId::ProtectedSpecies);
    }
}

} // namespace
} // namespace nautelo::test
