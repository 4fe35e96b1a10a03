#pragma once

#include "tides/curve/DayData.h"

namespace nautelo {

/// Reads the first day's curve and every day's table of high and low waters out of the tide
/// service's reply, a script that writes a web page line by line.
Result<TideWeek> parseTidePage(std::string_view page);

} // namespace nautelo
