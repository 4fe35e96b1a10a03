/*
 * Checks the prompts that greet the user at launch or on coming back to the home screen. The
 * fixture supplies two moves: firstRun answers the language choice, and leaveAndReturn visits
 * another screen and comes back, which brings an unanswered prompt up again. Prompts tied to the
 * number of launches are prepared by writing numberAppOpen before launching.
 */
#include "support/AppDriver.h"

namespace nautelo::test {
namespace {

struct Prompts : AppTest {
    void firstRun(const char* languageButton)
    {
        app.clock.set(makeDate(2027, 3, 9), 10h);
        app.launch();
        app.wait(1s);
        app.tap(languageButton);
    }

    void leaveAndReturn()
    {
        app.goTo(ScreenId::FishGuide);
        app.pressBack();
    }
};

TEST_F(Prompts, ANewUserIsOfferedTheTutorialAndThenToldOfTheSwipe)
{
    firstRun("fr_btn");
    EXPECT_TRUE(app.shows("astuce_txt"));
    EXPECT_FALSE(app.shows("nouveau"));
    app.picture("tutorial-question");

    app.tap("yes_tuto");
    // Each tap on tuto moves one tip on, and the tap on the fourth ends the tutorial.
    for (const std::string tip : {"play_the_tuto", "menu", "hand", "ville"}) {
        ASSERT_TRUE(app.shows("tuto/" + tip));
        app.picture("tutorial-" + tip);
        app.tap("tuto");
    }
    EXPECT_FALSE(app.shows("tuto"));
    app.picture("new-function");

    leaveAndReturn();
    EXPECT_FALSE(app.shows("tutoMessage") || app.shows("astuce_txt"));
    app.tap("ok_new");
    leaveAndReturn();
    EXPECT_FALSE(app.shows("nouveau"));
}

TEST_F(Prompts, TheQuestionReturnsUntilItIsAnswered)
{
    firstRun("en_btn");
    leaveAndReturn();
    EXPECT_EQ(app.text("tuto_text"), "Do you wish to see the tutorial of the app ?");
    app.tap("no_tuto");
    EXPECT_TRUE(app.shows("icon_tide_en"));
    app.picture("new-function-english");
}

TEST_F(Prompts, TheTwentiethLaunchAsksForARatingAtEveryReturn)
{
    app.config.iosStorePage = "itms-apps://example.org/nautelo";
    // The launch itself is counted, so 19 stored makes this the twentieth, and the launch at the
    // end of the test is past it.
    app.settings().set(key::numberAppOpen, 19);
    app.launchToHome();
    app.picture("rating");
    app.tap("noTime");
    leaveAndReturn();
    app.tap("evaluateNow");
    EXPECT_FALSE(app.shows("evaluate_window"));
    EXPECT_THAT(app.launcher.links, testing::ElementsAre("itms-apps://example.org/nautelo"));

    app.launchToHome();
    EXPECT_FALSE(app.shows("evaluate_window"));
}

TEST_F(Prompts, TheHundredthLaunchAsksToShareOnceThereIsAPageToShare)
{
    app.settings().set(key::numberAppOpen, 99);
    app.launchToHome();
    EXPECT_FALSE(app.enabled("hundred/shareIt"));

    // The launch above raised the count, so it is put back to 99.
    app.settings().set(key::numberAppOpen, 99);
    app.config.socialPage = "https://example.org/n?a=1";
    app.launchToHome();
    app.picture("sharing");
    app.tap("hundred/shareIt");
    // The shared address is percent-encoded so that its own ? and = stay inside the u parameter:
    // n?a=1 becomes n%3Fa%3D1.
    EXPECT_THAT(app.launcher.links,
                testing::ElementsAre("https://www.facebook.com/sharer.php"
                                     "?u=https%3A%2F%2Fexample.org%2Fn%3Fa%3D1&t=Nautelo"));
}

} // namespace
} // namespace nautelo::test
