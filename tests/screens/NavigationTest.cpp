/*
 * Checks the moves between screens: opening, going back, staying put, and moving while the app is
 * still busy. The tests go through the driver, save for one that calls the navigator from a frame
 * signal to catch a moment that the driver would miss.
 */
#include "support/AppDriver.h"

#include "screens/Navigator.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace nautelo::test {
namespace {

using Navigation = AppTest;

TEST_F(Navigation, EveryScreenOpensAndBackLeadsHomeFromAllButTheMap)
{
    app.launchToHome();
    // Screen numbers run up to and including screenCount. Even ones are left by Escape and odd
    // ones by the back key, so both ways are tried in one pass.
    for (int number = 3; number <= screenCount; ++number) {
        const auto screen = static_cast<ScreenId>(number);
        if (screen == ScreenId::Map)
            continue;
        app.goTo(screen);
        EXPECT_EQ(app.screen(), screen);
        EXPECT_THAT(app.cutTexts(), testing::IsEmpty()) << "on screen " << number;
        // A desktop's keyboard has Escape where a phone has its back key.
        if (number % 2 == 0) {
            QTest::keyClick(&app.window(), Qt::Key_Escape);
            app.wait({});
        } else {
            app.pressBack();
        }
        EXPECT_EQ(app.screen(), ScreenId::Home) << "from screen " << number;
    }
}

TEST_F(Navigation, GoingToTheScreenShownChangesNothingAndLeavingDropsItsControls)
{
    app.launchToHome();
    app.goTo(ScreenId::FishingCalendar);
    // A QPointer turns null when its object is destroyed, which tells a kept screen from one built
    // anew.
    const QPointer close = &app.item("closeAll");
    app.goTo(ScreenId::FishingCalendar);
    EXPECT_TRUE(close);

    app.tap("closeAll");
    EXPECT_EQ(app.screen(), ScreenId::Home);
    EXPECT_FALSE(close);
    EXPECT_TRUE(app.debug.has("goBackHome"));
}

TEST_F(Navigation, AScreenOpenedAsHomeFirstDrawsShowsAtOnce)
{
    app.launchToHome();
    // The language was picked in the first launch, so this one reaches Home unaided.
    app.launch();
    // The other screens' views are still loading in the background then.
    bool sent = false;
    QObject::connect(
        &app.window(), &QQuickWindow::frameSwapped, &app.window(),
        [&] {
            // The screen is tested first, so frames of the splash do not use up the one call. The
            // queued connection runs this in the window's thread, outside the drawing.
            if (app.screen() == ScreenId::Home && !std::exchange(sent, true))
                app.navigator().goTo(ScreenId::FishingQuotas);
        },
        Qt::QueuedConnection);
    app.wait(1s);
    ASSERT_TRUE(app.until([&] { return app.screen() == ScreenId::FishingQuotas; }));
    EXPECT_THAT(app.textsIn(), testing::HasSubstr("Quotas de pêche"));
}

TEST_F(Navigation, TheStageIsStretchedToTheWindow)
{
    app.launchToHome();
    app.goTo(ScreenId::FishingCalendar);
    app.window().resize(960, 600);
    const QQuickItem& stage = app.item("stage");
    EXPECT_TRUE(app.until(
        [&] { return stage.mapRectToScene(stage.boundingRect()) == QRectF(0, 0, 960, 600); }));
    // A tap has to find its control on the stretched stage too.
    app.tap("closeAll");
    EXPECT_EQ(app.screen(), ScreenId::Home);
}

} // namespace
} // namespace nautelo::test
