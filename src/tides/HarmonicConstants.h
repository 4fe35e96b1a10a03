#pragma once

#include "common/Result.h"

#include <string>
#include <string_view>

namespace nautelo {

/// Where the constants lie in the app's read-only folder.
inline constexpr std::string_view localTideDataFile = "assets/tide_data.xml";

/// One port's row of "tide_data.xml".
struct HarmonicConstants {
    struct Wave {
        /// In millimetres.
        double amplitude = 0;
        /// In degrees, on the port's own clock.
        double lag = 0;
    };

    /// The mean level, in centimetres above chart datum.
    double z0 = 0;
    Wave sa, q1, o1, k1, n2, m2, s2, mn4, m4, ms4;
    /// Latitude, longitude and time zone as written, such as "22 17 S".
    std::string la, lo, utc;
};

/// The first row of that port, whose label may be in any case. Fails when there is none, or when
/// one of its figures is not a number.
Result<HarmonicConstants> parseXmlData(std::string_view tideData, std::string_view port);

/// Removes tabs, line breaks and runs of white space. Single blanks stay.
std::string trim(std::string_view text);

} // namespace nautelo
