/*
 * Turns a forecast's raw texts into what home's weather line and the weather table show.
 * Measurements pass through cell, which puts a dash for an empty text and adds a unit only to a
 * real one; wind speeds are first converted to knots. A day or an entry past the end of its list
 * becomes a blank one, so a short forecast needs no branch of its own.
 */
#include "weather/ForecastTexts.h"

#include "common/Numbers.h"
#include "weather/DayNames.h"

#include <cmath>

namespace nautelo {
namespace {

constexpr double kmphPerKnot = 1.852;
// Indices into a day's three-hour steps, counted from midnight: entry 4 is 4 x 3 = 12 h, and entry
// 5 is 15 h.
constexpr std::size_t midnightEntry = 0;
constexpr std::size_t noonEntry = 4;
constexpr std::size_t threeOClockEntry = 5;
constexpr const char* lacking = "-";

/// To the nearest knot, and empty for a speed that is lacking: that is no calm.
std::string knots(const HourlyForecast& hourly)
{
    const auto kmph = parseNumber(hourly.windspeedKmph);
    // "20" gives 20 / 1.852 = 10.8, hence "11".
    return kmph ? std::to_string(std::lround(*kmph / kmphPerKnot)) : "";
}

template <typename T>
T entryOrBlank(const std::vector<T>& entries, std::size_t index)
{
    return index < entries.size() ? entries[index] : T{};
}

std::string cell(const std::string& value, const char* unit = "")
{
    return value.empty() ? lacking : value + unit;
}

std::string windCell(const HourlyForecast& hourly)
{
    // Two lacking values share one dash. If only the direction is lacking, the speed still shows:
    // "10" reads "5 nd -".
    if (hourly.windspeedKmph.empty() && hourly.winddir16Point.empty())
        return lacking;
    return cell(knots(hourly)) + " nd " + cell(hourly.winddir16Point);
}

} // namespace

WeatherLineTexts weatherLineTexts(const HourlyForecast& hourly, Language language)
{
    const bool english = language == Language::English;
    const std::string wind = (english ? "Wind : " : "Vent : ") + cell(hourly.winddir16Point) + ' '
                             + cell(knots(hourly)) + (english ? " knot" : " noeuds");
    // The units stand outside cell here, so a lacking height reads "- m".
    const std::string swell = (english ? "Swell : " : "Houle : ") + cell(hourly.swellHeight_m)
                              + " m" + (english ? " at " : " à ") + cell(hourly.swellPeriod_secs)
                              + " sec - " + cell(hourly.swellDir16Point);
    return {.air = cell(hourly.tempC, " C°"),
            .water = cell(hourly.waterTemp_C, "°"),
            .windAndSwell = wind + '\n' + swell};
}

ForecastColumn forecastColumn(const MarineForecast& forecast, std::size_t day)
{
    const DayForecast weather = entryOrBlank(forecast.days, day);
    // The picture, humidity, cloud cover and swell of the whole day are those of its midnight
    // entry.
    const HourlyForecast first = entryOrBlank(weather.hourly, midnightEntry);
    return {.date = weather.date ? formatDate(*weather.date) : lacking,
            .weatherCode = first.weatherCode,
            .maxTemperature = cell(weather.maxtempC, " °C"),
            .minTemperature = cell(weather.mintempC, " °C"),
            .humidity = cell(first.humidity, "%"),
            .cloudCover = cell(first.cloudcover, " %"),
            .windAtNoon = windCell(entryOrBlank(weather.hourly, noonEntry)),
            .windAtThree = windCell(entryOrBlank(weather.hourly, threeOClockEntry)),
            .swell = cell(first.swellHeight_m, " m")};
}

std::string formatDate(Date date)
{
    return dayHeading(date) + ' ' + std::to_string(dayOfMonth(date));
}

} // namespace nautelo
