#pragma once

#include "settings/Settings.h"
#include "weather/MarineForecast.h"

namespace nautelo {

/// What home's weather line reads. A value that the forecast lacks reads "-", as in the table.
struct WeatherLineTexts {
    std::string air;
    std::string water;
    /// Two lines: the wind, then the swell.
    std::string windAndSwell;
};

WeatherLineTexts weatherLineTexts(const HourlyForecast& hourly, Language language);

/// One day's column of the weather table, the same in both languages. What is lacking reads "-".
struct ForecastColumn {
    std::string date;
    /// Names the picture. Empty when there is none.
    std::string weatherCode;
    std::string maxTemperature;
    std::string minTemperature;
    std::string humidity;
    std::string cloudCover;
    std::string windAtNoon;
    std::string windAtThree;
    std::string swell;
};

/// `day` counts from 0, today.
ForecastColumn forecastColumn(const MarineForecast& forecast, std::size_t day);

/// "Mardi 5".
std::string formatDate(Date date);

} // namespace nautelo
