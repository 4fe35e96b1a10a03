#pragma once

namespace nautelo {

struct Moon {
    /// The lit share of the disc, from 0 to 100.
    double percentage = 0;
    bool waning = false;
};

/// The moon's diameter in its picture, in pixels.
inline constexpr double moonPictureSize = 335;

/// Where the lit disc lies in the picture: 0 at full moon, and a whole diameter away at new moon,
/// to the right while waning and to the left while waxing, as seen from the southern hemisphere.
constexpr double GenerateMoonPhase(Moon moon)
{
    const double dark = moonPictureSize * (100 - moon.percentage) / 100;
    return moon.waning ? dark : -dark;
}

} // namespace nautelo
