#pragma once

#include "engine/XMLSerializer.h"
#include "platform/DebugOutput.h"

#include <chrono>

namespace nautelo {

/// A spot's forecast. An entry is a record as the service sends it, with at least `timestamp` (unix
/// seconds), `windSpeed` and `windGust` (m/s) and `windDirection` (degrees).
struct WindWeek {
    /// Empty for a spot away from the coast.
    ValueList tides;
    /// One entry every three hours.
    ValueList forecast;
    Value spot;
    /// The local calendar days, each with its `date` and its hourly entries in `detailed`.
    Value days;

    bool operator==(const WindWeek&) const = default;
};

/// Reads the wind service's reply, `window.ID = {...}`. It leaves `days` empty.
Result<WindWeek> parseWindReply(std::string_view reply);

/// Adds two hourly entries after each of the forecast's but the last three, and groups all by day.
void interpolateWind(WindWeek& week, std::chrono::seconds utcOffset, DebugOutput& debug);

TypeRegistry windCacheTypes();
Value windWeekAsValue(const WindWeek& week);
Result<WindWeek> windWeekFromValue(const Value& value);

} // namespace nautelo
