/*
 * Runs the app inside the test process and uses it through synthetic mouse and key events.
 * `launch` builds the device and the app into `Run`, actions send events to the window, and
 * queries walk its tree of items. Actions end in `settle`, so a query made after one sees finished
 * layout. Whatever reads the window, the navigator or the shared state needs a launched app, while
 * settings and storage build the device on demand.
 */
#include "support/AppDriver.h"

#include "app/DocumentClass.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/Url.h"
#include "device/Device.h"
#include "device/ReceiverPosition.h"
#include "screens/QtText.h"

#include <QDir>
#include <QQuickItem>
#include <QtQuickTest/quicktest.h>
#include <QtTest/QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace nautelo::test {
namespace {

// Visits a parent before its children and leaves out the root itself, so a step of a path in
// `find` cannot match the item it starts from.
void forEachItem(QQuickItem& root, const std::function<void(QQuickItem&)>& visit)
{
    for (QQuickItem* child : root.childItems()) {
        visit(*child);
        forEachItem(*child, visit);
    }
}

void forEachText(QQuickItem& root, const std::function<void(QQuickItem&, std::string)>& visit)
{
    const auto visitText = [&](QQuickItem& item) {
        const auto text = item.property("text").toString();
        if (item.inherits("QQuickText") && item.isVisible() && !text.isEmpty())
            visit(item, text.toStdString());
    };
    visitText(root);
    forEachItem(root, visitText);
}

// The text of such an item is the name of a glyph, not words for the user, so `textsIn` leaves it
// out.
bool isIcon(const QQuickItem& text)
{
    return text.property("font").value<QFont>().family() == "Material Icons";
}

// One pixel of slack absorbs rounding. An icon of 24 pixels counts as cut when wider than 36. For
// other texts the left and right edges of the window count too, but not its top and bottom, since
// a long page goes on below.
bool isCut(const QQuickItem& text)
{
    const double width = text.property("contentWidth").toDouble();
    const double height = text.property("contentHeight").toDouble();
    if (isIcon(text)) // A name that the font lacks is spelt out.
        return width > 1.5 * text.property("font").value<QFont>().pixelSize();
    const QRectF box = text.mapRectToScene(text.boundingRect());
    return text.property("truncated").toBool() || width > text.width() + 1
           || height > text.height() + 1 || box.left() < -1
           || box.right() > text.window()->width() + 1;
}

// Hidden images count as well, because visibility is not checked.
bool loadsAnImage(QQuickItem& root)
{
    constexpr int loading = 2; // Image.Loading
    bool found = false;
    forEachItem(root, [&](const QQuickItem& item) {
        found =
            found || (item.inherits("QQuickImage") && item.property("status").toInt() == loading);
    });
    return found;
}

// Goes outwards through every flickable around the control, so nested ones are each adjusted, the
// inner one first. With an area 600 high, `contentY` 100 and the control's middle at 700, the
// wanted position is 100 + 700 - 300 = 500. If the content is 1000 high, that is clamped to 400,
// and the middle ends at 400.
void scrollIntoView(QQuickItem& control)
{
    for (QQuickItem* area = control.parentItem(); area; area = area->parentItem()) {
        if (!area->inherits("QQuickFlickable"))
            continue;
        const double middle = control.mapToItem(area, control.boundingRect().center()).y();
        if (middle > 8 && middle < area->height() - 8)
            continue;
        const double furthest = area->property("contentHeight").toDouble() - area->height();
        const double wanted = area->property("contentY").toDouble() + middle - area->height() / 2;
        // The inner `max` matters when the content is shorter than the area: `furthest` is then
        // negative, and `clamp` needs its upper bound not to be below the lower one.
        area->setProperty("contentY", std::clamp(wanted, 0.0, std::max(0.0, furthest)));
    }
}

} // namespace

// The order follows use: the device is built on the receiver and the app on the device's platform.
// Members are destroyed in reverse, as `quit` does by hand.
struct AppDriver::Run {
    std::unique_ptr<Position> receiver;
    std::unique_ptr<Device> device;
    std::unique_ptr<DocumentClass> app;
};

// `config` is made from `web`, so `web` must stay declared before it in the class.
AppDriver::AppDriver()
    : config(loopbackConfig(web))
    , m_run(std::make_unique<Run>())
{
    setOnline(true);
}

AppDriver::~AppDriver()
{
    quit();
}

void AppDriver::setOnline(bool online)
{
    if (online)
        web.serve(probePath, "up");
    else
        web.fail(probePath, 503);
}

// Builds the device at first need and keeps it until `quit`. The NMEA source is looked at only
// then, so naming one later takes effect after the next launch.
const Platform& AppDriver::platform()
{
    if (!m_run->device) {
        if (!config.nmeaSource.empty())
            m_run->receiver = std::make_unique<ReceiverPosition>(clock, config.nmeaSource);
        Position& receiver = m_run->receiver ? *m_run->receiver : position;
        m_run->device =
            std::make_unique<Device>(Peripherals{clock, debug, receiver, permissions, launcher},
                                     config, qt(dataFolder.path()));
    }
    return m_run->device->platform();
}

void AppDriver::launch()
{
    // Also drops a device that `settings()` may have built before the launch, so that the app
    // starts on a new one over the same data folder.
    quit();
    m_run->app = std::make_unique<DocumentClass>(platform(), config);
    window().show();
    window().requestActivate();
    // A failed assertion only leaves this function; the test itself goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    settle();
}

void AppDriver::launchToHome(Language language)
{
    setLanguage(settings(), language);
    for (const auto answered : {key::tutoPlayed, key::newfunction_showed, key::astuceDisplayed})
        settings().set(answered, true);
    launch();
    // `until` does not move the clock, so the time that the start takes has to pass here.
    wait(1s);
    if (!until([&] { return screen() == ScreenId::Home; }))
        throw std::runtime_error("the app never reached home");
}

// Takes things down in the reverse order of their making, then carries out the deletions that Qt
// had put off, while the clock and the fakes still exist.
void AppDriver::quit()
{
    m_run->app.reset();
    m_run->device.reset();
    m_run->receiver.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Store& AppDriver::settings()
{
    return store(settingsStoreName);
}

Store& AppDriver::store(std::string_view name)
{
    return platform().stores.open(name);
}

Storage& AppDriver::storage()
{
    return platform().storage;
}

void AppDriver::setModified(const std::string& file, Instant time)
{
    const auto url = storage().url(file);
    const auto since = time.time_since_epoch().count();
    // Splits milliseconds into seconds and nanoseconds: 1500 becomes 1 s and 500,000,000 ns.
    const timespec stamp{since / 1000, since % 1000 * 1'000'000};
    const std::array times{stamp, stamp};
    if (utimensat(AT_FDCWD, percentDecode(url.substr(url.find("://") + 3)).c_str(), times.data(), 0)
        != 0)
        throw std::runtime_error("cannot date " + file);
}

const SharedState& AppDriver::shared() const
{
    return m_run->app->shared();
}

ScreenId AppDriver::screen() const
{
    return m_run->app->navigator().current();
}

Navigator& AppDriver::navigator() const
{
    return m_run->app->navigator();
}

QQuickWindow& AppDriver::window() const
{
    return m_run->app->window();
}

void AppDriver::goTo(ScreenId screen)
{
    m_run->app->navigator().goTo(screen);
    settle();
}

void AppDriver::tap(const std::string& name)
{
    if (!untilShown(name))
        throw std::runtime_error(name + " does not show");
    tap(item(name));
}

void AppDriver::tap(QQuickItem& control)
{
    // Must come before the middle is worked out, since scrolling moves the control in the scene.
    scrollIntoView(control);
    const QPoint middle = control.mapToScene(control.boundingRect().center()).toPoint();
    tapAt(middle.x(), middle.y());
}

void AppDriver::tapAt(int x, int y)
{
    QTest::mouseClick(&window(), Qt::LeftButton, {}, {x, y});
    settle();
}

void AppDriver::type(const std::string& name, const std::string& text)
{
    tap(name);
    type(text);
}

void AppDriver::type(const std::string& text)
{
    QTest::keyClick(&window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window(), Qt::Key_Delete);
    // Sent as text without a key code, so that accented letters can be typed too.
    for (const QChar character : qt(text))
        QTest::sendKeyEvent(QTest::Click, &window(), Qt::Key_unknown, character, {});
    settle();
}

// The second tap waits for the entry to show, which covers the time the list needs to open.
void AppDriver::pick(const std::string& dropDown, const std::string& entry)
{
    tap(dropDown);
    tap("dropDownList/" + entry);
}

void AppDriver::swipe(Swipe direction)
{
    switch (direction) {
    case Swipe::RightToLeft:
        return drag(400, 300, 80, 310);
    case Swipe::LeftToRight:
        return drag(80, 300, 400, 310);
    case Swipe::Upward:
        return drag(240, 600, 250, 250);
    }
}

void AppDriver::drag(int fromX, int fromY, int toX, int toY)
{
    constexpr int steps = 8;
    const QPoint from(fromX, fromY);
    const QPoint to(toX, toY);
    QTest::mousePress(&window(), Qt::LeftButton, {}, from);
    // Multiplies before dividing because `QPoint` rounds to whole pixels. For a slant of 10 over 8
    // steps, the last step gives 10 * 8 / 8 = 10, whereas dividing first would give 1 * 8 = 8.
    for (int step = 1; step <= steps; ++step)
        QTest::mouseMove(&window(), from + (to - from) * step / steps, 10);
    QTest::mouseRelease(&window(), Qt::LeftButton, {}, to);
    settle();
}

void AppDriver::pressBack()
{
    QTest::keyClick(&window(), Qt::Key_Back);
    settle();
}

void AppDriver::wait(Clock::Duration duration)
{
    clock.advance(duration);
    settle();
}

void AppDriver::settle()
{
    // Repeated because an event may start a timer and a timer may post an event. Advancing by
    // nothing fires what is due without letting time pass.
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::processEvents();
        // `processEvents` alone leaves deferred deletions waiting, so removed items could still be
        // found by name.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        clock.advance({});
    }
    // `wait` may be called before a launch, when there is no window to draw.
    if (!m_run->app)
        return;
    // A frame may make what waited for it, such as the part of a long page below its window, and
    // that is laid out in the next one. A control that moves each frame gets no more than a few.
    for (int frame = 0; frame < 4; ++frame) {
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window(), &update);
        if (!QQuickTest::qIsPolishScheduled(&window()))
            break;
    }
}

bool AppDriver::until(const std::function<bool()>& condition)
{
    const bool held = eventually([&] {
        // Fires timers that are already due, such as the answer to a permission request, which
        // would otherwise never come while the clock stands still.
        clock.advance({});
        return condition();
    });
    settle();
    return held;
}

bool AppDriver::untilShown(const std::string& name)
{
    return until([&] { return shows(name); });
}

testing::AssertionResult AppDriver::untilText(const std::string& name, const std::string& part)
{
    if (until([&] { return shows(name) && contains(text(name), part); }))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << name << (shows(name) ? " reads \"" + text(name) + '"' : " does not show");
}

// Each step of the path replaces the matches so far with all their descendants of the next name,
// at any depth. For "gps_message/ok_will_gps" the button is thus sought only inside the message.
// Names may repeat: the first visible match wins, then the first hidden one, and null means none.
QQuickItem* AppDriver::find(const std::string& name) const
{
    std::vector<QQuickItem*> found{window().contentItem()};
    for (const auto step : split(name, "/")) {
        const QString wanted = qt(step);
        for (QQuickItem* parent : std::exchange(found, {})) {
            forEachItem(*parent, [&](QQuickItem& candidate) {
                if (candidate.objectName() == wanted)
                    found.push_back(&candidate);
            });
        }
    }
    const auto shown = std::ranges::find_if(found, &QQuickItem::isVisible);
    if (shown != found.end())
        return *shown;
    return found.empty() ? nullptr : found.front();
}

QQuickItem& AppDriver::item(const std::string& name) const
{
    if (QQuickItem* found = find(name))
        return *found;
    throw std::runtime_error("no control is named " + name);
}

bool AppDriver::shows(const std::string& name) const
{
    const QQuickItem* found = find(name);
    return found && found->isVisible();
}

bool AppDriver::enabled(const std::string& name) const
{
    return item(name).isEnabled();
}

std::string AppDriver::text(const std::string& name) const
{
    return property(name, "text");
}

std::string AppDriver::textsIn(const std::string& name) const
{
    std::vector<std::string> texts;
    forEachText(item(name), [&](const QQuickItem& label, std::string text) {
        if (!isIcon(label))
            texts.push_back(std::move(text));
    });
    return join(texts, "\n");
}

std::string AppDriver::property(const std::string& name, const char* property) const
{
    QVariant value = item(name).property(property);
    // Tells a misspelt property from one that is merely empty.
    if (!value.isValid())
        throw std::runtime_error(name + " has no property " + property);
    // A QML `var` may arrive wrapped as a script value. It is unwrapped first, or a list inside it
    // would not be recognised as one below.
    if (value.metaType() == QMetaType::fromType<QJSValue>())
        value = value.value<QJSValue>().toVariant();
    const bool list =
        value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
    return (list ? value.toStringList().join('|') : value.toString()).toStdString();
}

std::vector<std::string> AppDriver::cutTexts() const
{
    std::vector<std::string> cut;
    forEachText(*window().contentItem(), [&](const QQuickItem& label, std::string text) {
        if (isCut(label))
            cut.push_back(std::move(text));
    });
    return cut;
}

void AppDriver::picture(const std::string& name)
{
    // The result is ignored: an image that never finishes loading delays the picture but does not
    // prevent it.
    until([&] { return !loadsAnImage(*window().contentItem()); });
    // Until two looks agree, so that a transition is over; a spinner never rests.
    QImage image = window().grabWindow();
    // At most 20 looks 60 ms apart, so a screen that never rests costs about 1.2 s. `exchange`
    // keeps the new look and compares the one before with it.
    for (int look = 0; look < 20; ++look) {
        letEventsPass(60ms);
        if (std::exchange(image, window().grabWindow()) == image)
            break;
    }
    // An expectation rather than an assertion, so the picture is still saved and shows the cut
    // text.
    EXPECT_THAT(cutTexts(), testing::IsEmpty()) << "in the picture " << name;

    const QDir folder(qt(programPath("../../screens")));
    const auto file = leadingZero(static_cast<int>(screen())) + '-' + name + ".png";
    EXPECT_TRUE(folder.mkpath(".") && image.save(folder.filePath(qt(file))));
}

} // namespace nautelo::test
