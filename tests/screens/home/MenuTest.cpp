/*
 * Opens the home screen's menu with goMenu, follows or closes it, and reads back the screen,
 * texts, settings and links that result. The tests share no state: each launches to home before it
 * touches the menu, and whatever that launch should see, such as a saved link or the device's
 * maker, is set beforehand.
 */
#include "support/AppDriver.h"

namespace nautelo::test {
namespace {

using Menu = AppTest;

TEST_F(Menu, EveryEntryLeadsToItsScreen)
{
    // The numbers are integer values of ScreenId, so renumbering that enum breaks the table. An
    // entry marked true needs the second page: quotas is reached by goMenu, pecheur, menu/quotas
    // and must give 3.
    const struct {
        const char* entry;
        int screen;
        bool forFishers = false;
    } cases[] = {{"infos", 29},         {"reserves", 5},         {"consignes", 10},
                 {"canaux", 7},         {"dangerBtnCharm", 26},  {"acanthaster", 31},
                 {"poissons", 20},      {"protege", 6},          {"quotas", 3, true},
                 {"calendar", 4, true}, {"calendarAn", 9, true}, {"pro", 22, true},
                 {"priv", 23, true}};
    app.launchToHome();
    for (const auto& [entry, screen, forFishers] : cases) {
        app.tap("goMenu");
        if (forFishers)
            app.tap("pecheur");
        app.tap(std::string("menu/") + entry);
        EXPECT_EQ(static_cast<int>(app.screen()), screen) << entry;
        app.pressBack();
    }
    app.tap("goLive");
    EXPECT_EQ(app.screen(), ScreenId::WeatherTable);
}

TEST_F(Menu, BackClosesItFromEitherPageAndItReopensOnTheFirst)
{
    app.launchToHome();
    app.goTo(ScreenId::FishGuide);
    app.pressBack();

    app.tap("goMenu");
    EXPECT_FALSE(app.shows("watch") || app.shows("fr_btn"));
    app.picture("menu");
    app.tap("pecheur");
    app.picture("menu-fishers");
    app.pressBack();
    EXPECT_FALSE(app.shows("menu"));

    app.tap("goMenu");
    // This tap needs the first page, although the menu was last closed from the second.
    app.tap("pecheur");
    app.tap("close2nd");
    app.tap("close_menu2");
    EXPECT_FALSE(app.shows("menu"));
}

TEST_F(Menu, InEnglishItOffersTheSpeciesAndTheSwitchToFrench)
{
    app.launchToHome(Language::English);
    app.tap("goMenu");
    EXPECT_EQ(app.text("species_txt"), "protected species");
    EXPECT_FALSE(app.shows("pecheur") || app.shows("dangerBtnCharm"));
    app.picture("menu-english");

    app.tap("fr_btn");
    EXPECT_FALSE(app.shows("menu"));
    EXPECT_EQ(app.text("txtBasse"), "Basse :");
    EXPECT_EQ(app.text("weatherTitle"), "Météo");
    EXPECT_EQ(app.text("memberComboDate"), "monday 30 dec 2024") << "until the next entry";
    EXPECT_EQ(app.settings().get(key::French), true);
}

TEST_F(Menu, TheWatchEntryOpensThePageOfItsSystem)
{
    app.settings().set(key::messagePubWatch_read, true);
    app.settings().set(key::url_watch_saved, "https://example.org/saved");
    app.config.watchStorePage = "https://example.org/android";
    // The launcher keeps its links across both launches, so one ordered list judges both: the
    // first pass gives the saved address, the Android one the store page.
    for (const char* maker : {"", "Android Linux"}) {
        app.config.deviceMaker = maker;
        app.launchToHome();
        app.tap("goMenu");
        app.tap("watch");
        EXPECT_TRUE(app.shows("menu"));
    }
    EXPECT_THAT(app.launcher.links,
                testing::ElementsAre("https://example.org/saved", "https://example.org/android"));
    app.picture("menu-watch");
}

} // namespace
} // namespace nautelo::test
