/*
 * Fetches the marine forecast and reads its XML into plain structs. Reading goes from the document
 * to its weather elements, to their hourly children and then to single values. Each value is
 * checked for its kind on the way, so unusable text is stored as empty and does not fail the
 * reply. A reply that is no XML or has no weather element becomes an error, which reaches the
 * handler as a failed request's does.
 */
#include "weather/MarineForecast.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <pugixml.hpp>

#include <algorithm>

namespace nautelo {
namespace {

constexpr std::int64_t maxForecastBytes = 2 << 20;
constexpr std::size_t mostDays = 7;
constexpr std::size_t entriesPerDay = 8;
constexpr std::size_t longestNumber = 6;
constexpr std::string_view compassPoints[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                                              "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};

// An exponent is refused even when the text is short: "1e5" fails, while "-12.5" fits within the
// six characters.
bool isTemperature(std::string_view text)
{
    return text.size() <= longestNumber && text.find_first_of("eE") == std::string_view::npos
           && parseNumber(text);
}

// The sign is judged as text, so "-0" is no amount either.
bool isAmount(std::string_view text)
{
    return isTemperature(text) && !text.starts_with('-');
}

/// The code becomes part of a picture's path.
bool isCode(std::string_view text)
{
    return text.size() <= longestNumber && isDigits(text);
}

bool isCompassPoint(std::string_view text)
{
    return std::ranges::find(compassPoints, text) != std::end(compassPoints);
}

// pugixml gives an empty string for a missing child, so an absent value and one of the wrong kind
// end up alike.
std::string value(pugi::xml_node parent, const char* name, bool (*isOfItsKind)(std::string_view))
{
    const auto text = trimmed(parent.child_value(name));
    return std::string(isOfItsKind(text) ? text : "");
}

/// "2024-03-05".
std::optional<Date> readDate(std::string_view text)
{
    const auto fields = split(trimmed(text), "-");
    // Lengths are checked before any number is read: "24-3-5" fails on its two-digit year, while
    // "2024-3-5" passes.
    if (fields.size() != 3 || fields[0].size() != 4 || fields[1].size() > 2 || fields[2].size() > 2)
        return std::nullopt;
    // A field that is no integer counts as 0, and a year of 0 is refused below.
    const auto field = [&](int index) { return parseInteger(fields[index]).value_or(0); };
    const Date date = makeDate(field(0), field(1), field(2));
    return date.ok() && field(0) > 0 ? std::optional(date) : std::nullopt;
}

HourlyForecast readHourly(pugi::xml_node hourly)
{
    return {.weatherCode = value(hourly, "weatherCode", isCode),
            .tempC = value(hourly, "tempC", isTemperature),
            .waterTemp_C = value(hourly, "waterTemp_C", isTemperature),
            .humidity = value(hourly, "humidity", isAmount),
            .cloudcover = value(hourly, "cloudcover", isAmount),
            .windspeedKmph = value(hourly, "windspeedKmph", isAmount),
            .winddir16Point = value(hourly, "winddir16Point", isCompassPoint),
            .swellHeight_m = value(hourly, "swellHeight_m", isAmount),
            .swellPeriod_secs = value(hourly, "swellPeriod_secs", isAmount),
            .swellDir16Point = value(hourly, "swellDir16Point", isCompassPoint)};
}

DayForecast readDay(pugi::xml_node weather)
{
    DayForecast day{.date = readDate(weather.child_value("date")),
                    .maxtempC = value(weather, "maxtempC", isTemperature),
                    .mintempC = value(weather, "mintempC", isTemperature)};
    // Readers find an hour by its index, so entries keep the document's order and those after the
    // eighth are dropped.
    for (const auto hourly : weather.children("hourly")) {
        if (day.hourly.size() < entriesPerDay)
            day.hourly.push_back(readHourly(hourly));
    }
    return day;
}

} // namespace

Result<MarineForecast> readMarineForecast(std::string_view xml)
{
    // The document ends with this function. The forecast holds its own strings, so nothing in it
    // points into the XML.
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size()))
        return Error{"the forecast is not XML"};

    MarineForecast forecast;
    for (const auto weather : document.document_element().children("weather")) {
        if (forecast.days.size() < mostDays)
            forecast.days.push_back(readDay(weather));
    }
    // The service's own error message may quote the key, so it is not passed on.
    if (forecast.days.empty())
        return Error{"the reply holds no forecast"};
    return forecast;
}

Subscription fetchForecast(Http& http, Url url,
                           std::function<void(const Result<MarineForecast>&)> handler)
{
    return http.send({.url = std::move(url), .maxReplyBytes = maxForecastBytes},
                     [handler = std::move(handler)](const HttpReply& reply) {
                         handler(reply ? readMarineForecast(*reply) : reply.error());
                     });
}

} // namespace nautelo
