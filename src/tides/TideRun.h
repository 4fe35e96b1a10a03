#pragma once

#include "tides/TideState.h"

#include <map>

namespace nautelo {

/// A port's tides under the day on which each falls, in time order. Highs and lows alternate from
/// the first day to the last.
using TideRun = std::map<Date, std::vector<Extreme>>;

Result<TideRun> tideRun(const HarmonicConstants& port, Date first, Date last);

} // namespace nautelo
