#pragma once

#include <string>

namespace nautelo::bench {

/// The slowest of several things, by the median of each.
struct Slowest {
    std::string name;
    double milliseconds = 0;
};

// Each run of these two starts the app afresh, so nothing is loaded or parsed beforehand.

/// From the jump to the first drawn frame, over the screens without a web view.
Slowest slowestScreen();
/// From the tap on a city to the drawn board.
Slowest slowestBoardFill();

/// Parsing a tide page, interpolating its week and writing the cache.
double tideWeekMs();
double tideDayMicroseconds();

/// Memory after 1,000 trips from home to a screen and back, over memory after 100.
double memoryGrowthPercent();

} // namespace nautelo::bench
