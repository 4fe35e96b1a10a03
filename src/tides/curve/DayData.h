#pragma once

#include "common/Result.h"
#include "engine/XMLSerializer.h"

namespace nautelo {

/// One sample of the curve, or one high or low water.
struct TidePoint {
    /// As the tide page writes it.
    std::string date;
    /// "08:05".
    std::string hour;
    /// Metres above chart datum; NaN where the page gives no number.
    double tideHeight = 0;

    bool operator==(const TidePoint&) const = default;
};

using TidePoints = std::vector<TidePoint>;

/// One day of a port's tide.
struct DayData {
    std::string date;
    /// The curve.
    TidePoints detailed;
    /// Rows 1 and 3, and rows 2 and 4, of the day's table, whichever water the day begins with.
    TidePoints LW;
    TidePoints HW;
    /// The rows that have a height, in order.
    TidePoints sortedPoints;

    bool operator==(const DayData&) const = default;
};

/// The page's first day, then the following ones.
using TideWeek = std::vector<DayData>;

TypeRegistry tideCacheTypes();
Value tideWeekAsValue(const TideWeek& week);
/// Fails on anything but a list of days.
Result<TideWeek> tideWeekFromValue(const Value& value);

} // namespace nautelo
