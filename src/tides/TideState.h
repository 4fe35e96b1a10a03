#pragma once

#include "tides/HarmonicDay.h"

#include <span>
#include <vector>

namespace nautelo {

/// A high or a low water.
struct Extreme {
    enum class Kind { High, Low };

    Kind kind;
    TurningPoint point;
};

/// The same tides, with high and low exchanged when the first "low" stands above the first "high".
DayTides namedByHeight(const DayTides& tides);

/// The four tides, earliest first.
std::vector<Extreme> inTimeOrder(const DayTides& tides);

struct TideState {
    /// "La marée monte" and the like. Empty outside the day's extremes.
    std::string_view line;
    /// The time of the extreme nearest to now, when it is within the hour.
    std::optional<TimeOfDay> highlighted;
};

/// `extremes` are in time order.
TideState tideState(std::span<const Extreme> extremes, TimeOfDay now);

} // namespace nautelo
