/*
 * Converts a week of tides to the engine's generic values for the cache, and back. Writing turns
 * each day and point into a record of a registered class; reading checks the class of a record
 * before it takes a field, and gives up at the first mismatch. Both directions walk pointLists, so
 * a list added there is written and read alike.
 */
#include "tides/curve/DayData.h"

#include <array>

namespace nautelo {
namespace {

const ModelClass pointClass{"tides.model.TidePoint",
                            {{"hour", ""}, {"tideHeight", 0}, {"date", ""}}};
const ModelClass dayClass{"tides.model.DayData",
                          {{"date", ""},
                           {"detailed", ValueList()},
                           {"LW", ValueList()},
                           {"HW", ValueList()},
                           {"sortedPoints", ValueList()}}};

// Ties a field name of dayClass to its DayData member, so a renamed list needs the same name in
// both places.
constexpr std::array pointLists{
    std::pair{"detailed", &DayData::detailed},
    std::pair{"LW", &DayData::LW},
    std::pair{"HW", &DayData::HW},
    std::pair{"sortedPoints", &DayData::sortedPoints},
};

ValueList asValues(const TidePoints& points)
{
    ValueList values;
    values.reserve(points.size());
    for (const auto& point : points) {
        Record record(pointClass);
        record["hour"] = point.hour;
        record["tideHeight"] = point.tideHeight;
        record["date"] = point.date;
        values.emplace_back(std::move(record));
    }
    return values;
}

bool readPoints(const Value& list, TidePoints& points)
{
    for (const auto& point : list.list()) {
        if (!point.isInstanceOf(pointClass))
            return false;
        points.push_back(
            {point["date"].text(), point["hour"].text(), point["tideHeight"].number()});
    }
    // An empty list passes, whereas a value of another type is refused here.
    return list.get<ValueList>() != nullptr;
}

} // namespace

TypeRegistry tideCacheTypes()
{
    return {&dayClass, &pointClass};
}

Value tideWeekAsValue(const TideWeek& week)
{
    ValueList days;
    for (const auto& day : week) {
        Record record(dayClass);
        record["date"] = day.date;
        for (const auto& [name, points] : pointLists)
            record[name] = asValues(day.*points);
        days.emplace_back(std::move(record));
    }
    return days;
}

Result<TideWeek> tideWeekFromValue(const Value& value)
{
    const Error wrongShape{"the cache holds no week of tides"};
    TideWeek week;
    for (const auto& entry : value.list()) {
        if (!entry.isInstanceOf(dayClass))
            return wrongShape;
        auto& day = week.emplace_back(DayData{.date = entry["date"].text()});
        for (const auto& [name, points] : pointLists) {
            if (!readPoints(entry[name], day.*points))
                return wrongShape;
        }
    }
    // Only the first day must have a curve; later days may come back with empty lists.
    if (week.empty() || week.front().detailed.empty())
        return wrongShape;
    return week;
}

} // namespace nautelo
