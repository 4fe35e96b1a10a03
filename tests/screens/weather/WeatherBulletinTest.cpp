/*
 * Opens the weather bulletin at chosen hours and checks which parts of the forecast stand behind
 * each day box, how the day view replaces the main page, and what remains when a download fails.
 * The clock is set before the screen is entered, because the hour of entry decides how the parts
 * are shared out among the boxes. A tap on a box opens its day view and "recul" leads back, so the
 * boxes can be read one after another. A last test covers the second menu.
 */
#include "screens/weather/WeatherTest.h"

namespace nautelo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

struct WeatherBulletin : WeatherTest {
    void openAt(LocalTime now)
    {
        // Passing through Home makes the bulletin screen start anew, even when it is already open
        // from the previous hour.
        setTime(now);
        app.goTo(ScreenId::Home);
        app.goTo(ScreenId::WeatherBulletin);
    }

    /// The fields that a box opens, once the bulletin is there.
    std::string fieldsBehind(const std::string& box)
    {
        // Opens the box, waits for "kind" to leave 0, lists the visible fields in a fixed order
        // and goes back, so that the next box can be tapped. Each name is followed by a space, as
        // in "matin aprem ", and an empty result means that no field showed.
        app.tap(box);
        app.until([&] { return app.property("noBulletin", "kind") != "0"; });
        std::string shown;
        for (const std::string field : {"matin", "aprem", "nuit", "demain_matin", "demain_aprem",
                                        "apres_demain", "day3", "tendance"})
            shown += app.shows(field + "_txt") ? field + ' ' : "";
        app.tap("recul");
        return shown;
    }

    bool hasPicture(const std::string& name) { return app.property(name, "loaded") == "true"; }
};

TEST_F(WeatherBulletin, EachHourWindowOpensItsOwnParts)
{
    const Date friday = makeDate(2025, 1, 3);
    app.launchToHome();

    // At 20h only the night is left of Friday, and the fourth box is three days on, Monday.
    openAt({friday, 20h});
    EXPECT_EQ(fieldsBehind("box1_day"), "nuit ");
    EXPECT_EQ(fieldsBehind("box4_day"), "day3 ");
    EXPECT_EQ(app.text("box1_day/day_txt"), "vendredi");
    EXPECT_EQ(app.text("box4_day/day_txt"), "lundi");

    openAt({friday, 7h});
    EXPECT_EQ(fieldsBehind("box1_day"), "matin aprem ");
    EXPECT_EQ(fieldsBehind("box2_day"), "demain_matin ");
    EXPECT_EQ(fieldsBehind("box5_day"), "tendance ");
    EXPECT_FALSE(app.shows("box4_day"));
    app.picture("bulletin-morning");

    openAt({friday, 12h});
    EXPECT_EQ(fieldsBehind("box1_day"), "aprem nuit ");
    // It is now 17h, but the screen was entered at 12h and keeps the parts chosen then.
    app.wait(5h);
    EXPECT_EQ(fieldsBehind("box1_day"), "aprem nuit ") << "the window of the entry holds";
    EXPECT_EQ(fieldsBehind("box2_day"), "demain_matin demain_aprem ");
    app.tap("box3_day");
    EXPECT_THAT(app.text("apres_demain_txt"), HasSubstr("Dimanche"));

    openAt({friday, 3h});
    // At 3h the first box has no part to show.
    EXPECT_EQ(fieldsBehind("box1_day"), "");
    app.tap("box2_day");
    app.picture("bulletin-night");
}

TEST_F(WeatherBulletin, ADayViewTakesTheMainPagesPlaceAndGivesItBack)
{
    app.launchToHome();
    openAt({makeDate(2024, 12, 30), 12h});
    // The pictures load on their own, so the test waits for all three before it compares the page.
    ASSERT_TRUE(app.until([&] {
        return hasPicture("picture1") && hasPicture("picture2") && hasPicture("picture3");
    }));
    EXPECT_FALSE(app.shows("goMeteoNc"));
    app.picture("bulletin");

    app.tap("box1_day");
    ASSERT_TRUE(app.untilText("aprem_txt", "rafales à 25"));
    for (const char* hidden : {"title_txt", "closeAll", "box2_day", "picture1", "tableau_btn"})
        EXPECT_FALSE(app.shows(hidden)) << hidden;
    app.picture("bulletin-day");
    app.tap("goMeteoNc");
    EXPECT_THAT(app.launcher.links, ElementsAre(app.web.origin() + "/"));

    app.tap("recul");
    EXPECT_FALSE(app.shows("goMeteoNc"));
    app.tap("tableau_btn");
    EXPECT_EQ(app.screen(), ScreenId::WeatherTable);
}

TEST_F(WeatherBulletin, AFailedBulletinOrPictureLeavesTheRestInPlace)
{
    app.launchToHome();
    // The failures are set before the screen is entered, which is when the bulletin and its
    // pictures are fetched.
    app.web.fail("/meteo.txt");
    app.web.fail("/cartes/116.png", 404);
    app.goTo(ScreenId::WeatherBulletin);
    // The missing picture never becomes loaded, so its end is recognised by "waiting" turning
    // false.
    ASSERT_TRUE(app.until([&] {
        return hasPicture("picture1") && hasPicture("picture3")
               && app.property("picture2", "waiting") == "false";
    }));
    EXPECT_FALSE(hasPicture("picture2"));
    app.picture("bulletin-picture-missing");

    EXPECT_EQ(fieldsBehind("box1_day"), "");
    app.tap("box1_day");
    EXPECT_THAT(app.textsIn("noBulletin"), HasSubstr("Bulletin indisponible"));
    app.picture("bulletin-failed");
    // The day view is still open here, and one press of back leaves the whole screen for Home,
    // unlike "recul".
    app.pressBack();
    EXPECT_EQ(app.screen(), ScreenId::Home);
}

TEST_F(WeatherBulletin, ParagraphsOfTheBulletinStayParagraphs)
{
    app.launchToHome();
    setTime({makeDate(2025, 1, 3), 7h});
    // The text mixes what a real bulletin may contain: blank lines in ones and twos, a line with
    // just a space, and two kinds of non-breaking space before the colons.
    app.web.serve("/meteo.txt",
                  "Bulletin marine lagon\r\n\r\nCe matin\u00A0:\r\n\r\nAlizé d’est-sud-est 15 à 20 "
                  "noeuds, rafales à 25 près des passes de la côte Est.\r\n\r\n\r\nMer agitée "
                  "dans le lagon sud, houle de sud 2 m hors du lagon.\r\n \r\nBeau temps.\r\n\r\n"
                  "Cet après-midi\u202F:\r\n\r\nAlizé fraîchissant 20 noeuds.\r\n\r\n"
                  "Samedi,\r\n\r\nalizé 15 noeuds. Dimanche matin, mollissant.\r\n\r\n"
                  "Dimanche, vent faible.\r\n");
    app.goTo(ScreenId::WeatherBulletin);
    app.tap("box1_day");
    ASSERT_TRUE(app.untilText("aprem_txt", "fraîchissant"));
    EXPECT_THAT(app.text("matin_txt"), HasSubstr("Ce matin :</u></font> Alizé"));
    // Two blank lines in the source give the same single paragraph break as one.
    EXPECT_THAT(app.text("matin_txt"), HasSubstr("côte Est.<br><br>Mer agitée"));
    for (const char* field : {"matin_txt", "aprem_txt"}) {
        EXPECT_THAT(app.text(field), Not(HasSubstr(",,")));
        EXPECT_THAT(app.text(field), Not(testing::EndsWith(",")));
    }
    app.picture("bulletin-paragraphs");
    app.tap("recul");
    app.tap("box2_day");
    // "Dimanche matin" stands in the middle of Saturday's paragraph and stays with Saturday. The
    // part for Sunday starts at the paragraph that opens with "Dimanche,".
    EXPECT_THAT(app.text("demain_matin_txt"), HasSubstr("Dimanche matin, mollissant."));
}

using SecondMenu = AppTest;

TEST_F(SecondMenu, CreditsTheSourcesAndReturnsToTheScreenThatOpenedIt)
{
    app.launchToHome();
    // The shared state is read-only to tests, so the cast is needed to record FishingQuotas as the
    // current screen. Closing the menu must lead there and not to Home, where the test really was.
    const_cast<SharedState&>(app.shared()).frameNumber = ScreenId::FishingQuotas;
    app.goTo(ScreenId::SecondMenu);
    EXPECT_THAT(app.textsIn("menu2"), HasSubstr("CC BY 4.0"));
    app.picture("second-menu");
    app.tap("menu2/close_menu");
    EXPECT_EQ(app.screen(), ScreenId::FishingQuotas);
}

} // namespace
} // namespace nautelo::test
