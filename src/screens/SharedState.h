#pragma once

#include "screens/ScreenId.h"

#include <string>

namespace nautelo {

/// What screens leave for one another during a run. What must outlast the run is in the settings.
struct SharedState {
    /// The network was up at start-up. False until the probe has answered, and never tested again.
    bool internetConnection = false;
    /// The number of this launch, 1 for the first.
    double appOpenCounting = 0;

    /// The port code of the home city, empty for a city that has none.
    std::string selectedCityID;
    /// The chosen day, counted from today. The month picker can take it outside the week.
    int selectedDate = 0;

    /// The update notice was declined.
    bool alreadyToldNewVersion = false;
    /// The special marine bulletin, its lines joined with commas.
    std::string bmsString;

    /// The screen that opened the second menu.
    ScreenId frameNumber = ScreenId::Home;

    /// The map's download button led to the map's entry screen.
    bool wantMoreTiles = false;
};

} // namespace nautelo
