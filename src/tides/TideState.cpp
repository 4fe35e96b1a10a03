/*
 * Puts a day's four computed tides in order and says what the sea is doing at a given moment. The
 * tides are named by height, then listed by time, and tideState searches that list twice: once for
 * the French line and once for the time to highlight. The first search depends on the time order,
 * the second does not.
 */
#include "tides/TideState.h"

#include <algorithm>

namespace nautelo {
namespace {

using namespace std::chrono_literals;
using enum Extreme::Kind;

constexpr TimeOfDay slackWater = 20min;
constexpr TimeOfDay highlightWindow = 60min;

TimeOfDay distance(const Extreme& extreme, TimeOfDay now)
{
    return std::chrono::abs(extreme.point.time - now);
}

std::string_view stateLine(std::span<const Extreme> extremes, TimeOfDay now)
{
    for (const Extreme& extreme : extremes) {
        // Slack water is tested before the direction and includes its limits: between a high at
        // 06:00 and the next low, 06:20 still gives "haute" and 06:21 gives "baisse".
        if (distance(extreme, now) <= slackWater)
            return extreme.kind == High ? "La marée est haute" : "La marée est basse";
    }
    for (std::size_t next = 1; next < extremes.size(); ++next) {
        const Extreme& last = extremes[next - 1];
        if (last.point.time <= now && now < extremes[next].point.time)
            return last.kind == High ? "La marée baisse" : "La marée monte";
    }
    return {};
}

} // namespace

DayTides namedByHeight(const DayTides& tides)
{
    // Only the first pair is compared, and both pairs change places together.
    if (tides.basse1.metres > tides.haute1.metres)
        return {tides.basse1, tides.basse2, tides.haute1, tides.haute2};
    return tides;
}

std::vector<Extreme> inTimeOrder(const DayTides& tides)
{
    std::vector<Extreme> extremes{
        {High, tides.haute1}, {High, tides.haute2}, {Low, tides.basse1}, {Low, tides.basse2}};
    std::ranges::sort(extremes, {}, [](const Extreme& extreme) { return extreme.point.time; });
    return extremes;
}

TideState tideState(std::span<const Extreme> extremes, TimeOfDay now)
{
    TideState state{stateLine(extremes, now)};
    const auto nearest = std::ranges::min_element(
        extremes, {}, [now](const Extreme& extreme) { return distance(extreme, now); });
    // An empty list gives end here, which must not be dereferenced.
    if (nearest != extremes.end() && distance(*nearest, now) <= highlightWindow)
        state.highlighted = nearest->point.time;
    return state;
}

} // namespace nautelo
