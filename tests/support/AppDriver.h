#pragma once

#include "platform/Platform.h"
#include "screens/ScreenId.h"
#include "screens/SharedState.h"
#include "settings/Settings.h"
#include "support/FakePeripherals.h"
#include "support/Harness.h"
#include "support/ManualClock.h"
#include "support/services/LoopbackServer.h"

#include <gmock/gmock.h>

class QQuickItem;
class QQuickWindow;

namespace nautelo {
class Navigator;
}

namespace nautelo::test {

using namespace std::chrono_literals;

/// Runs the real app in this process, with real files and real HTTP on loopback, and uses it as a
/// person would. Time passes only through `wait`.
///
/// Controls are found by `objectName`; "dialog/ok" is the "ok" inside "dialog". An action waits for
/// its control to show, and throws if it never does.
class AppDriver {
public:
    enum class Swipe { RightToLeft, LeftToRight, Upward };

    AppDriver();
    ~AppDriver();

    // The world around the app. A test may change any of it before a launch.
    LoopbackServer web;
    /// Points every service at `web`, where only the probe page is served to begin with.
    Config config;
    ManualClock clock;
    RecordedOutput debug;
    RecordedLauncher launcher;
    /// The receiver, unless `config` names an NMEA source.
    ScriptedPosition position{clock};
    ScriptedPermissions permissions{clock};
    TemporaryFolder dataFolder;

    void setOnline(bool online);

    /// Starts the app on the splash, quitting it first if it runs.
    void launch();
    /// Starts it as a user does who has answered everything that a first run asks.
    void launchToHome(Language language = Language::French);
    void quit();

    // These reach the app's data whether it runs or not.
    Store& settings();
    Store& store(std::string_view name);
    Storage& storage();
    /// Dates a file of the app's data as last written at that moment.
    void setModified(const std::string& file, Instant time);

    const Platform& platform();
    const SharedState& shared() const;
    ScreenId screen() const;
    /// The app's own navigator, for a test that must change screen at a given moment.
    Navigator& navigator() const;
    /// Jumps to a screen without going through the menu.
    void goTo(ScreenId screen);

    /// Scrolls the control into view and clicks in its middle, on whatever is on top there.
    void tap(const std::string& name);
    void tap(QQuickItem& control);
    /// Clicks at a point of the stage.
    void tapAt(int x, int y);
    /// Replaces the text of a field by typing.
    void type(const std::string& name, const std::string& text);
    /// The same for the field that has the focus.
    void type(const std::string& text);
    void pick(const std::string& dropDown, const std::string& entry);
    void swipe(Swipe direction);
    void drag(int fromX, int fromY, int toX, int toY);
    void pressBack();

    /// Moves the clock on.
    void wait(Clock::Duration duration);
    /// Lets replies and other events arrive until the condition holds. The clock stands still.
    bool until(const std::function<bool()>& condition);
    bool untilShown(const std::string& name);
    /// Waits until the control's text holds `part`, and otherwise tells what it holds.
    testing::AssertionResult untilText(const std::string& name, const std::string& part);

    bool shows(const std::string& name) const;
    bool enabled(const std::string& name) const;
    std::string text(const std::string& name) const;
    /// Every text that shows inside the control, one a line.
    std::string textsIn(const std::string& name = "stage") const;
    /// A property as text; a colour reads "#rrggbb" and a list has its entries joined with "|".
    std::string property(const std::string& name, const char* property) const;
    /// The texts on show that do not fit their box or the stage.
    std::vector<std::string> cutTexts() const;

    /// Saves the screen as build/screens/NN-name.png, and fails the test if a text is cut.
    void picture(const std::string& name);

    /// The control if it shows, else a hidden one of that name. Throws when there is none.
    QQuickItem& item(const std::string& name) const;
    QQuickWindow& window() const;

private:
    struct Run;

    QQuickItem* find(const std::string& name) const;
    /// Handles what is due and draws frames until the layout has settled, so that every control is
    /// where it belongs.
    void settle();

    std::unique_ptr<Run> m_run;
};

/// A test that has the app at hand.
struct AppTest : testing::Test {
    AppDriver app;
};

} // namespace nautelo::test
