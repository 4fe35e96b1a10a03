/*
 * Measures the app inside this process through an AppDriver: time to a screen's first frame, time
 * to fill the tide board, the cost of the tide calculations, and memory growth over many trips.
 * Preparation stays outside the timed lambdas, so a figure covers just the step that it names.
 * Timings are medians over the same number of runs.
 */
#include "InProcess.h"

#include "Measure.h"
#include "engine/XMLSerializer.h"
#include "support/AppDriver.h"
#include "support/services/TideService.h"
#include "tides/Cities.h"
#include "tides/HarmonicDay.h"
#include "tides/curve/TidePage.h"
#include "tides/curve/TidesUtils.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <optional>

namespace nautelo::bench {
namespace {

using namespace test;

constexpr Date someDay = std::chrono::year(2027) / 3 / 9;

std::vector<ScreenId> screensWithoutWebView()
{
    std::vector<ScreenId> screens;
    // Counting starts at 3; slowestScreen times home, number 2, separately.
    for (int number = 3; number <= screenCount; ++number) {
        if (static_cast<ScreenId>(number) != ScreenId::Map)
            screens.push_back(static_cast<ScreenId>(number));
    }
    return screens;
}

void startAfresh(AppDriver& app)
{
    // The clock and the settings must be in place before the launch, which reads them. The short
    // wait lets work queued by the launch finish before a caller starts timing.
    app.clock.set(someDay, 10h);
    app.settings().remove(key::numberAppOpen);
    app.settings().remove(key::cityByDefault);
    app.launchToHome();
    letEventsPass(20ms);
}

/// The milliseconds from the start of the work to the first frame that it draws: a screen may go on
/// making what lies below its first screen once that frame is out. To its end if it draws none.
double timedToFrame(const AppDriver& app, const std::function<void()>& work)
{
    using std::chrono::steady_clock;
    const auto start = steady_clock::now();
    std::optional<steady_clock::time_point> drawn;
    // With a direct connection the lambda runs at the moment the signal is emitted. A queued one
    // would wait for the event loop and add that delay to the time. It refers to locals of this
    // function, so it is disconnected before they go.
    const auto connection = QObject::connect(
        &app.window(), &QQuickWindow::afterRendering, &app.window(),
        [&] {
            if (!drawn)
                drawn = steady_clock::now();
        },
        Qt::DirectConnection);
    work();
    QObject::disconnect(connection);
    return std::chrono::duration<double, std::milli>(drawn.value_or(steady_clock::now()) - start)
        .count();
}

void keepSlowest(Slowest& slowest, const std::string& name, const std::function<double()>& run)
{
    std::vector<double> times(runs);
    std::ranges::generate(times, run);
    // On a tie the earlier entry stays.
    if (median(times) > slowest.milliseconds)
        slowest = {name, median(times)};
}

} // namespace

Slowest slowestScreen()
{
    AppDriver app;
    Slowest slowest;
    for (const ScreenId screen : screensWithoutWebView()) {
        keepSlowest(slowest, std::to_string(static_cast<int>(screen)), [&] {
            startAfresh(app);
            return timedToFrame(app, [&] { app.goTo(screen); });
        });
    }
    // A launch already ends on home, so another screen is opened first to make the jump home a
    // real change.
    keepSlowest(slowest, "2", [&] {
        app.goTo(ScreenId::FishingQuotas);
        return timedToFrame(app, [&] { app.goTo(ScreenId::Home); });
    });
    return slowest;
}

Slowest slowestBoardFill()
{
    AppDriver app;
    Slowest slowest;
    for (const City& city : cities()) {
        const std::string label(city.label);
        keepSlowest(slowest, label, [&] {
            startAfresh(app);
            app.tap("memberCombo");
            // The opened list and the row's position are settled before timing, which leaves just
            // the tap that picks the city.
            const QQuickItem& row = app.item("dropDownList/" + label);
            const QPoint middle = row.mapToScene(row.boundingRect().center()).toPoint();
            return timed([&] { app.tapAt(middle.x(), middle.y()); });
        });
    }
    return slowest;
}

double tideWeekMs()
{
    AppDriver app;
    const auto port = *parseXmlData(*app.platform().package.read(localTideDataFile), "Noumea");
    const std::string page = tidePage(port, someDay);
    const XMLSerializer serializer(tideCacheTypes());
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] {
        return timed([&] {
            auto week = parseTidePage(page);
            // The order matters: interpolation completes the week that is then serialized and
            // written. A failure throws, since the steps after it would be skipped and the time
            // would look too good.
            if (!week || !interpolateTides(*week)
                || !app.storage().write("week.xml", serializer.toXML(tideWeekAsValue(*week))))
                throw std::runtime_error("the tide week failed");
        });
    });
    return median(times);
}

double tideDayMicroseconds()
{
    constexpr int days = 365;
    AppDriver app;
    const auto port = *parseXmlData(*app.platform().package.read(localTideDataFile), "Noumea");
    std::vector<double> times(runs);
    std::ranges::generate(times, [&] {
        return timed([&] {
            for (int day = 0; day < days; ++day)
                HarmonicDay(port, addDays(someDay, day)).calcul_maree().value();
        });
    });
    // A run covers 365 days, so a median of 73 ms becomes 73 * 1000 / 365 = 200 microseconds per
    // day.
    return median(times) * 1000 / days;
}

double memoryGrowthPercent()
{
    AppDriver app;
    startAfresh(app);
    const auto screens = screensWithoutWebView();
    double after100 = 0;
    for (int trip = 1; trip <= 1000; ++trip) {
        app.goTo(screens[trip % screens.size()]);
        app.goTo(ScreenId::Home);
        app.wait(1s);
        // The driver's own records are not the app's memory.
        app.debug.lines.clear();
        app.web.forgetRequests();
        // The first 100 trips let caches and lazily made objects settle. VmRSS is the memory in
        // use now, not the peak, so it can also fall: 200 MiB here and 210 at the end give 5, and
        // a smaller end value gives a negative result.
        if (trip == 100)
            after100 = memoryOf("self", "VmRSS:");
    }
    return 100 * (memoryOf("self", "VmRSS:") / after100 - 1);
}

} // namespace nautelo::bench
