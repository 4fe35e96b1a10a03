#pragma once

#include "common/Calendar.h"
#include "platform/Http.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nautelo {

// Values are kept as the service writes them. One that is absent, or is not of its kind, is empty.

/// The forecast for one of a day's three-hour steps.
struct HourlyForecast {
    std::string weatherCode;
    std::string tempC;
    std::string waterTemp_C;
    std::string humidity;
    std::string cloudcover;
    std::string windspeedKmph;
    std::string winddir16Point;
    std::string swellHeight_m;
    std::string swellPeriod_secs;
    std::string swellDir16Point;
};

/// The forecast for one day.
struct DayForecast {
    std::optional<Date> date;
    std::string maxtempC;
    std::string mintempC;
    /// From midnight on. The service may send fewer than eight.
    std::vector<HourlyForecast> hourly;
};

/// The marine-weather service's reply: one day or more, starting today.
struct MarineForecast {
    std::vector<DayForecast> days;
};

Result<MarineForecast> readMarineForecast(std::string_view xml);

/// A reply without a forecast fails as a request does.
Subscription fetchForecast(Http& http, Url url,
                           std::function<void(const Result<MarineForecast>&)> handler);

} // namespace nautelo
