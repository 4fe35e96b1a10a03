/*
 * Follows the app from launch to Home on a clock that the tests move by hand, so limits can be
 * checked to the millisecond. Holding the probe's path stands for a silent network, and releasing
 * it for a late reply. Tests that launch twice rely on the settings outliving the first launch.
 */
#include "support/AppDriver.h"

#include <QGuiApplication>

namespace nautelo::test {
namespace {

using testing::ElementsAre;
using Startup = AppTest;

TEST_F(Startup, AFirstRunAsksForTheLanguageAndALaterOneGoesHome)
{
    app.launch();
    EXPECT_FALSE(app.shows("language"));
    app.picture("splash");
    app.wait(1s);
    app.picture("splash-language");
    // However long the wait, the splash does not pass without a language.
    app.wait(1h);
    ASSERT_EQ(app.screen(), ScreenId::Splash);

    app.tap("en_btn");
    EXPECT_EQ(app.screen(), ScreenId::Home);

    // Otherwise a line left by the first launch could satisfy the check below.
    app.debug.lines.clear();
    app.launch();
    ASSERT_TRUE(app.until([&] { return app.debug.has("You've got Internet!"); }));
    EXPECT_EQ(app.screen(), ScreenId::Splash) << "the intro has not ended";
    app.wait(1s);
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_EQ(app.settings().get(key::French), false);
    EXPECT_EQ(app.settings().get(key::English), true);
    EXPECT_EQ(app.settings().get(key::numberAppOpen), 2);
}

TEST_F(Startup, ASilentNetworkHoldsTheSplashForTwoSecondsAndThenCountsAsDown)
{
    // With the language known, the probe is all that can hold the splash.
    setLanguage(app.settings(), Language::French);
    app.web.hold(probePath);
    app.launch();
    // One millisecond short of the two seconds, which the next wait completes.
    app.wait(1999ms);
    EXPECT_EQ(app.screen(), ScreenId::Splash);
    app.wait(1ms);
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_TRUE(app.debug.has("No internet connection found"));

    // Too late: the two seconds have passed, so this reply must not change the verdict.
    app.web.release(probePath);
    app.wait(1min);
    letEventsPass();
    EXPECT_FALSE(app.shared().internetConnection) << "the network is tested only once";
}

TEST_F(Startup, TheLanguagePickDoesNotWaitForTheProbe)
{
    app.web.hold(probePath);
    app.launch();
    app.wait(1s);
    app.tap("language/fr_btn");
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_FALSE(app.shared().internetConnection);

    // Just one second has passed here, so the probe is still open and its reply counts.
    app.web.release(probePath);
    EXPECT_TRUE(app.until([&] { return app.shared().internetConnection; }));
}

TEST_F(Startup, AnAcknowledgedBulletinIsForgottenFromTheEleventhLaunch)
{
    // The next launch is the tenth, which keeps the mark, and the one after it the eleventh, which
    // drops it.
    app.settings().set(key::numberAppOpen, 9);
    app.settings().set(key::bmsWarning_told, true);
    app.launchToHome();
    EXPECT_TRUE(app.settings().isSet(key::bmsWarning_told));
    app.launchToHome();
    EXPECT_FALSE(app.settings().isSet(key::bmsWarning_told));
}

TEST_F(Startup, LocationIsAskedForOnlyOnceStorageIsGranted)
{
    app.permissions.granted.clear();
    app.permissions.agrees = false;
    app.launchToHome();
    EXPECT_THAT(app.permissions.requested, ElementsAre(Permission::Storage));
    EXPECT_TRUE(app.debug.has("STORAGE NOT ALLOWED"));

    app.permissions.agrees = true;
    // Coming back to Home asks again. Storage is now granted, so the request for the location
    // follows in the same visit.
    app.goTo(ScreenId::FishGuide);
    app.pressBack();
    EXPECT_THAT(app.permissions.requested,
                ElementsAre(Permission::Storage, Permission::Storage, Permission::Location));
}

TEST_F(Startup, TheSettingsAreSavedWhenTheAppGoesToTheBackground)
{
    app.launch();
    ASSERT_FALSE(app.storage().exists("stores/myAppSavedData45.json"));
    // Sent by hand, as the test cannot put the app in the background. The check before it shows
    // that the launch alone saves nothing.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
    EXPECT_TRUE(app.storage().exists("stores/myAppSavedData45.json"));
}

} // namespace
} // namespace nautelo::test
