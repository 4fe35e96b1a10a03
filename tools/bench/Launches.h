#pragma once

namespace nautelo::bench {

/// Medians over several starts of a program.
struct LaunchFigures {
    double firstFrameMs = 0;
    double peakMiB = 0;
};

struct Launches {
    LaunchFigures yardstick;
    /// The real program, on loopback services. Its memory is read once home is filled.
    LaunchFigures app;
};

Launches measureLaunches();

/// Leaves the real program alone on home for a minute, and counts its frames.
int idleFramesPerMinute();

} // namespace nautelo::bench
