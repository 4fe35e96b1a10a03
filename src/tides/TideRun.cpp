#include "tides/TideRun.h"

namespace nautelo {

// Each day is computed by itself, so a tide within a minute of midnight may be found by both days
// or by neither. Either way the new day opens with the kind of tide on which the run stands.
Result<TideRun> tideRun(const HarmonicConstants& port, Date first, Date last)
{
    using namespace std::chrono_literals;
    constexpr TimeOfDay midnight = 24h;
    constexpr TimeOfDay sameTide = 1h;

    TideRun run;
    std::optional<Extreme::Kind> standsOn;
    std::optional<Extreme> carried; // What yesterday found after its midnight.
    for (Date day = addDays(first, -1); day <= last; day = addDays(day, 1)) {
        const auto tides = HarmonicDay(port, day).calcul_maree();
        if (!tides)
            return Error{"the harmonic constants give no tide"};
        auto found = inTimeOrder(namedByHeight(*tides));

        if (found.front().kind == standsOn) {
            if (found.front().point.time < sameTide)
                found.erase(found.begin());
            else if (carried)
                found.insert(found.begin(), *carried);
        }
        carried.reset();
        for (; found.size() > 1 && found.back().point.time >= midnight; found.pop_back()) {
            carried = found.back();
            carried->point.time -= midnight;
        }
        standsOn = found.back().kind;
        if (day >= first)
            run[day] = std::move(found);
    }
    return run;
}

} // namespace nautelo
