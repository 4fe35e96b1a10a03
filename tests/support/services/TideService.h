#pragma once

#include "common/Calendar.h"
#include "support/services/LoopbackServer.h"
#include "tides/HarmonicConstants.h"

namespace nautelo::test {

/// The port's code follows.
inline const std::string tidePagePath = "/hdm/vignette/grande/";

/// The tide service's script for seven days, with the harmonic calculator's tides.
std::string tidePage(const HarmonicConstants& port, Date firstDay);

/// Serves the page of every port that has a code. `tideData` is the text of "tide_data.xml".
void serveTides(LoopbackServer& server, const std::string& tideData, Date firstDay);

} // namespace nautelo::test
