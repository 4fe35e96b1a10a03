/*
 * Drives the app by keys alone once a panel or screen is up, and checks where the focus goes. The
 * tests read the focus as the object name of the window's active item, so a control without a name
 * would show up as an empty text.
 */
#include "support/AppDriver.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest/QTest>

namespace nautelo::test {
namespace {

using testing::ElementsAre;

struct Keyboard : AppTest {
    void press(Qt::Key key) { QTest::keyClick(&app.window(), key); }

    /// The controls at which the key stops, pressed that many times.
    std::vector<std::string> stops(Qt::Key key, int presses)
    {
        std::vector<std::string> names;
        for (int count = 0; count < presses; ++count) {
            press(key);
            names.push_back(app.window().activeFocusItem()->objectName().toStdString());
        }
        return names;
    }
};

TEST_F(Keyboard, TabStaysWithinThePanelOnTop)
{
    app.launchToHome(Language::English);
    app.tap("goMenu");
    // Four controls and five presses: the fifth has to come round to the first, not leave the
    // panel.
    EXPECT_THAT(stops(Qt::Key_Tab, 5),
                ElementsAre("close_menu", "close_menu2", "protege", "fr_btn", "close_menu"));
    EXPECT_THAT(stops(Qt::Key_Backtab, 2), ElementsAre("fr_btn", "protege"));

    app.goTo(ScreenId::Report);
    app.tap("remarks_txt");
    EXPECT_THAT(stops(Qt::Key_Tab, 2), ElementsAre("ok_btn2", "remarks_window_txt"));
}

TEST_F(Keyboard, AControlLosesTheKeysToAPanelThatOpensOverIt)
{
    app.launchToHome();
    app.goTo(ScreenId::Distress);
    app.item("exitDanger").forceActiveFocus();
    app.tap("redButton");
    // exitDanger had the focus before the tap. This Return must not reach it, or the panel would
    // not be left showing.
    press(Qt::Key_Return);
    app.wait({});
    ASSERT_TRUE(app.shows("confirmDetress"));

    EXPECT_THAT(stops(Qt::Key_Tab, 1), ElementsAre("envoieDetresse"));
    press(Qt::Key_Return);
    EXPECT_TRUE(app.shows("signalSent"));
}

TEST_F(Keyboard, AControlThatTakesTheKeysIsScrolledIntoView)
{
    app.launchToHome();
    app.goTo(ScreenId::Profile);
    QQuickItem& field = app.item("imatriculation_txt");
    QQuickItem* area = &field;
    // The field has to lie within a Flickable, as the climb has no other end.
    while (!area->inherits("QQuickFlickable"))
        area = area->parentItem();
    // Leaves too little height for the whole form, so that the focus has to scroll.
    area->setHeight(200);

    field.forceActiveFocus();
    EXPECT_TRUE(area->boundingRect().contains(field.mapRectToItem(area, field.boundingRect())));
}

} // namespace
} // namespace nautelo::test
