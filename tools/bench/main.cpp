// Prints how quick and how light the app is, one "name value" a line. Times and memory are given
// over those of a bare Qt Quick window, so that the figures mean the same on another machine.

#include "InProcess.h"
#include "Launches.h"
#include "common/Numbers.h"
#include "support/Harness.h"

#include <QGuiApplication>

#include <iostream>

using namespace nautelo;
using namespace nautelo::bench;

namespace {

void print(const char* name, double value, int decimals = 2)
{
    std::cout << name << ' ' << fixedDecimal(value, decimals) << std::endl;
}

} // namespace

int main(int argc, char** argv)
{
    test::setUpOffscreenQt();
    const QGuiApplication application(argc, argv);

    // First, while this process has not yet grown for any other reason.
    const double growth = memoryGrowthPercent();

    const auto [yardstick, app] = measureLaunches();
    const double start = yardstick.firstFrameMs;
    print("yardstick_start_ms", start, 1);
    print("yardstick_memory_mib", yardstick.peakMiB, 1);
    print("first_frame_ratio", app.firstFrameMs / start);
    print("home_memory_ratio", app.peakMiB / yardstick.peakMiB);

    const Slowest screen = slowestScreen();
    print("slowest_screen_ratio", screen.milliseconds / start);
    const Slowest port = slowestBoardFill();
    print("board_fill_ratio", port.milliseconds / start);
    print("tide_week_ratio", tideWeekMs() / start);
    print("idle_frames_per_minute", idleFramesPerMinute(), 0);
    print("memory_growth_percent", growth, 1);
    print("tide_day_us", tideDayMicroseconds(), 1);
    std::cerr << "slowest screen: " << screen.name << "; slowest port: " << port.name << '\n';
}
