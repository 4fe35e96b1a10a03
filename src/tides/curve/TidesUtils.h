#pragma once

#include "tides/curve/DayData.h"

namespace nautelo {

/// Gives each day after the first a curve of one point every five minutes: a Catmull-Rom spline
/// through the high and low waters, which sets out from the first day's last two. Between two
/// extremes it keeps within their heights. It stops at the last extreme but one, and the rest of
/// the last day has height 0.
Status interpolateTides(TideWeek& week);

namespace TidesUtils {

/// "08:05" gives 485. A field that is no number counts as 0.
int hour2minutes(std::string_view hour);
std::string minutes2hour(int minutes);
/// Points of different dates that do not read as days are taken to lie on days that follow each
/// other.
int getMinutesBetween(const TidePoint& later, const TidePoint& earlier);

} // namespace TidesUtils
} // namespace nautelo
