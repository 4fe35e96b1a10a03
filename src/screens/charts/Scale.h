#pragma once

#include <vector>

namespace nautelo {

/// The range of values that an axis covers.
struct Scale {
    double min = 0;
    double max = 1;

    /// 0 at `min` and 1 at `max`; a range of one value has it in the middle.
    double share(double value) const { return max > min ? (value - min) / (max - min) : 0.5; }

    /// The smallest of 1, 2 and 5 times a power of ten that cuts it into at most so many parts.
    double roundStep(int parts) const;
    /// Its ends moved outwards to multiples of the step.
    Scale widenedTo(double step) const;
    /// The multiples of the step that lie within it.
    std::vector<double> multiplesOf(double step) const;

    bool operator==(const Scale&) const = default;
};

} // namespace nautelo
