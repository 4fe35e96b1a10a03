/*
 * Turns the wind service's reply into hourly entries grouped by local day, and converts the week
 * to and from its cached form. parseWindReply() fills tides, forecast and spot; interpolateWind()
 * then rebuilds days from the forecast, which it leaves as it was. windWeekAsValue() and
 * windWeekFromValue() must agree on the order of the four parts. The latter refuses a week without
 * days, so a week has to be interpolated before it is cached.
 */
#include "wind/WindWeek.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "common/Url.h"
#include "engine/ArrayUtil.h"
#include "engine/Spline.h"
#include "wind/JsonValue.h"
#include "wind/WindUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace nautelo {
namespace {

const ModelClass dayClass{"wind.model.DayData", {{"date", ""}, {"detailed", ValueList()}}};

/// Four months of forecast, where the service gives about ten days.
constexpr std::size_t maxEntries = 1000;

/// The service writes its lists as texts that hold JSON.
Result<ValueList> embeddedList(const Value& member)
{
    // A false-like member is an empty list, not an error: tides may be empty, while
    // parseWindReply() refuses an empty forecast.
    if (member.isFalseLike())
        return ValueList();
    const auto* text = member.get<std::string>();
    auto value = text ? leadingJsonValue(*text) : member;
    if (!value)
        return value.error();
    if (auto* list = value->get<ValueList>())
        return std::move(*list);
    return Error{"the wind reply has something else in place of a list"};
}

/// The members that come before the lists, and `spotInfo` wherever it stands.
Record spotInformation(const Record& reply)
{
    Record spot;
    bool inHead = true;
    for (const auto& [name, value] : reply.members()) {
        // Once tides or data has been met, inHead stays false. Of id, tides, name and spotInfo, in
        // that order, only id and spotInfo are kept.
        inHead = inHead && name != "tides" && name != "data";
        if (inHead || name == "spotInfo")
            spot[name] = value;
    }
    return spot;
}

/// The entry that belongs one or two hours after `forecast[index]`. A field that either entry
/// around it lacks is left out; one that lacks only an outer control point takes its neighbour's.
Record insertedEntry(const ValueList& forecast, std::size_t index, int hours)
{
    using Controls = std::array<double, 4>;
    const auto around = [&](std::string_view field) {
        const auto at = [&](std::size_t i) { return forecast[i][field].number(); };
        // Needs an entry at index + 2, which the bound in interpolateWind() ensures. The first
        // entry has none before it and stands in for it.
        Controls p{at(index == 0 ? 0 : index - 1), at(index), at(index + 1), at(index + 2)};
        p[0] = std::isnan(p[0]) ? p[1] : p[0];
        p[3] = std::isnan(p[3]) ? p[2] : p[3];
        return p;
    };
    const auto spline = [&](const Controls& p) {
        return calculate_catmull(hours / 3.0, p[0], p[1], p[2], p[3]).value;
    };

    Record entry{{"timestamp", forecast[index]["timestamp"].number() + hours * 3600}};
    for (const char* field : {"windSpeed", "windGust"}) {
        // The curve can dip below zero between low speeds, hence the lower bound of 0.
        if (const double speed = spline(around(field)); !std::isnan(speed))
            entry[field] = fixedDecimal(std::max(speed, 0.0), 2);
    }
    // Each direction is moved to within half a turn of the one before it: the short way round.
    auto directions = around("windDirection");
    // From 350 to 10 the difference is -340 and its remainder 20, so 10 becomes 370 and the curve
    // passes through north.
    for (std::size_t i = 1; i < directions.size(); ++i)
        directions[i] = directions[i - 1] + std::remainder(directions[i] - directions[i - 1], 360);
    // Rounded to a whole degree, then brought back below 360: 370 gives 10, and 360 gives 0.
    if (const double direction = std::floor(spline(directions) + 0.5); !std::isnan(direction))
        entry["windDirection"] = direction - 360 * std::floor(direction / 360);
    return entry;
}

void fileUnder(const std::string& date, Value entry, Value& days, DebugOutput& debug)
{
    auto& list = *days.get<ValueList>();
    const Value* day = ArrayUtil::getFirstByProperty(days, "date", date);
    if (!day) {
        debug.trace("Not found!");
        Record newDay(dayClass);
        newDay["date"] = date;
        day = &list.emplace_back(std::move(newDay));
    }
    // The search gives a pointer to const, so its offset in the list finds the element to change.
    // A new day has to set the pointer again, since growing the list may move its elements.
    auto& record = *list[day - list.data()].get<Record>();
    record["detailed"].get<ValueList>()->push_back(std::move(entry));
}

} // namespace

Result<WindWeek> parseWindReply(std::string_view reply)
{
    const auto equals = reply.find('=');
    if (equals == std::string_view::npos)
        return Error{"the wind reply assigns nothing"};
    std::string json(reply.substr(equals + 1));
    std::erase_if(json, [](char c) { return c == '\r' || c == '\n'; });
    if (trimmed(json).starts_with('%')) // Encoded as a whole, like a form's value.
        json = percentDecode(json);
    const auto object = leadingJsonValue(json);
    if (!object)
        return object.error();

    auto tides = embeddedList((*object)["tides"]);
    auto forecast = embeddedList((*object)["data"]);
    if (!tides || !forecast)
        return tides ? forecast.error() : tides.error();
    const auto isEntry = [](const Value& entry) { return entry.get<Record>() != nullptr; };
    // none_of also holds for an empty list, so that is refused here too. One record among the
    // entries is enough to pass.
    if (std::ranges::none_of(*forecast, isEntry) || forecast->size() > maxEntries)
        return Error{"the wind reply holds no forecast"};
    return WindWeek{std::move(*tides), std::move(*forecast),
                    spotInformation(*object->get<Record>())};
}

void interpolateWind(WindWeek& week, std::chrono::seconds utcOffset, DebugOutput& debug)
{
    // Emptied first, so that a second run does not file the entries twice.
    week.days = ValueList();
    const auto file = [&](Value entry) {
        // With an offset of eleven hours, an entry at 23:00 UTC goes under the next day. Entries
        // whose timestamp is no date share the day "Invalid Date".
        const auto date =
            WindUtils::dateText(WindUtils::unixTime2Date(entry["timestamp"].number(), utcOffset));
        debug.trace(date);
        fileUnder(date, std::move(entry), week.days, debug);
    };
    for (std::size_t index = 0; index < week.forecast.size(); ++index) {
        file(week.forecast[index]);
        // Ten entries become 24, as the first seven get two more each.
        if (index + 3 < week.forecast.size()) {
            file(insertedEntry(week.forecast, index, 1));
            file(insertedEntry(week.forecast, index, 2));
        }
    }
}

TypeRegistry windCacheTypes()
{
    return {&dayClass};
}

Value windWeekAsValue(const WindWeek& week)
{
    return ValueList{week.tides, week.forecast, week.spot, week.days};
}

Result<WindWeek> windWeekFromValue(const Value& value)
{
    const auto isDay = [](const Value& day) {
        return day.isInstanceOf(dayClass) && day["detailed"].get<ValueList>();
    };
    const auto& days = value.at(3).list();
    // all_of holds for an empty list, so empty days need their own test.
    if (!value.at(0).get<ValueList>() || !value.at(1).get<ValueList>() || !value.at(2).get<Record>()
        || days.empty() || !std::ranges::all_of(days, isDay))
        return Error{"the cache holds no wind forecast"};
    return WindWeek{value.at(0).list(), value.at(1).list(), value.at(2), days};
}

} // namespace nautelo
