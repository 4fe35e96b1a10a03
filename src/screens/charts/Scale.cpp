/*
 * Does the arithmetic of axis ranges: picks a round step, widens a range to it and lists its
 * multiples.
 */
#include "screens/charts/Scale.h"

#include <cmath>

namespace nautelo {
namespace {

/// Keeps 1.5 / 0.1 from counting as more or less than 15.
constexpr double tolerance = 1e-9;

} // namespace

// For 0 to 7 in 4 parts the least step is 1.75, which gives 2; a least of 7 passes 5 and gives 10.
double Scale::roundStep(int parts) const
{
    const double least = max > min ? (max - min) / parts : 1;
    const double power = std::pow(10, std::floor(std::log10(least)));
    for (const double factor : {1, 2, 5}) {
        if (factor * power >= least)
            return factor * power;
    }
    return 10 * power;
}

Scale Scale::widenedTo(double step) const
{
    return {std::floor(min / step + tolerance) * step, std::ceil(max / step - tolerance) * step};
}

std::vector<double> Scale::multiplesOf(double step) const
{
    constexpr int most = 64;
    const double first = std::ceil(min / step - tolerance);
    std::vector<double> multiples;
    // Multiplying whole counts keeps rounding errors from adding up; 0.3 to 1.45 by 0.5 gives 0.5
    // and 1.
    for (int count = 0; count < most && first + count <= max / step + tolerance; ++count)
        multiples.push_back((first + count) * step);
    return multiples;
}

} // namespace nautelo
