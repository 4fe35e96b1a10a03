#include "tides/curve/TidesUtils.h"

#include "common/Calendar.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "engine/Spline.h"
#include "tides/DayText.h"

#include <algorithm>
#include <array>

namespace nautelo {

using namespace TidesUtils;

namespace {

constexpr int minutesPerDay = 1440;
constexpr int sampleStep = 5;
constexpr int samplesPerDay = minutesPerDay / sampleStep;

struct Knot {
    TidePoint point;
    /// Minutes since the midnight that starts the page's first day.
    int minute;
};

int minuteOf(const TidePoint& point)
{
    return hour2minutes(point.hour);
}

/// The spline sets out from the first day's last two extremes, so that the segment that crosses
/// midnight runs from one extreme to the next like every other.
std::vector<Knot> seedAndListKnots(TideWeek& week)
{
    const auto& firstDay = week[0].sortedPoints;
    const std::array seeds{firstDay.rbegin()[firstDay.size() > 1 ? 1 : 0], firstDay.back()};
    std::vector<Knot> knots{{seeds[0], minuteOf(seeds[0])}, {seeds[1], minuteOf(seeds[1])}};
    for (int day = 1; day < std::ssize(week); ++day) {
        for (const auto& point : week[day].sortedPoints)
            knots.push_back({point, day * minutesPerDay + minuteOf(point)});
    }
    week[1].sortedPoints.insert(week[1].sortedPoints.begin(), seeds.begin(), seeds.end());
    return knots;
}

/// The spline from p1 to p2, kept between their heights: where it would set out or arrive the
/// wrong way it is level there instead, and it starts and ends at most three times as steep as its
/// mean slope, which keeps a cubic from turning in between.
double heldBetween(double t, double p0, double p1, double p2, double p3)
{
    const double rise = p2 - p1;
    const auto slope = [&](double tangent) {
        return rise == 0 ? 0 : std::clamp(tangent / rise, 0.0, 3.0) * rise;
    };
    const double start = slope((p2 - p0) / 2);
    const double end = slope((p3 - p1) / 2);
    return calculate_catmull(t, p2 - 2 * start, p1, p2, p1 + 2 * end).value;
}

void sampleSpline(const std::vector<Knot>& knots, TideWeek& week)
{
    const int end = static_cast<int>(week.size()) * minutesPerDay;
    int minute = minutesPerDay;
    for (std::size_t i = 0; i + 3 < knots.size(); ++i) {
        const auto& [from, start] = knots[i + 1];
        const auto& [to, stop] = knots[i + 2];
        // A day without a height may lie between them.
        const int length = stop - start;
        for (; minute <= stop && minute < end; minute += sampleStep) {
            if (minute < start)
                continue;
            const double t = static_cast<double>(minute - start) / std::max(length, 1);
            const double height = heldBetween(t, knots[i].point.tideHeight, from.tideHeight,
                                              to.tideHeight, knots[i + 3].point.tideHeight);
            week[minute / minutesPerDay].detailed.push_back(
                {from.date, minutes2hour(minute % minutesPerDay), height});
        }
    }
}

void fillUp(DayData& day)
{
    const int next = day.detailed.empty() ? 0 : minuteOf(day.detailed.back()) / sampleStep + 1;
    for (int sample = next; sample < samplesPerDay; ++sample)
        day.detailed.push_back({day.date, minutes2hour(sample * sampleStep), 0});
}

} // namespace

Status interpolateTides(TideWeek& week)
{
    if (week.size() < 2 || week[0].detailed.size() < 2 || week[0].sortedPoints.empty())
        return Error{"the tide page's first day is too short to start a curve from"};
    for (auto& day : std::span(week).subspan(1))
        day.detailed.clear();
    sampleSpline(seedAndListKnots(week), week);
    fillUp(week.back());
    return Done{};
}

int TidesUtils::hour2minutes(std::string_view hour)
{
    const auto fields = split(hour, ":");
    const auto whole = [&](std::size_t index) {
        const double field = index < fields.size() ? parseNumber(fields[index]).value_or(0) : 0;
        return static_cast<int>(std::clamp(field, -1e4, 1e4));
    };
    return whole(0) * 60 + whole(1);
}

std::string TidesUtils::minutes2hour(int minutes)
{
    return clockText(TimeOfDay(minutes));
}

int TidesUtils::getMinutesBetween(const TidePoint& later, const TidePoint& earlier)
{
    const auto laterDay = parseDayText(later.date);
    const auto earlierDay = parseDayText(earlier.date);
    const int days = laterDay && earlierDay ? daysBetween(*earlierDay, *laterDay)
                                            : static_cast<int>(later.date != earlier.date);
    return std::abs(minuteOf(later) + days * minutesPerDay - minuteOf(earlier));
}

} // namespace nautelo
