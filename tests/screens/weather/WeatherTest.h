#pragma once

#include "support/AppDriver.h"
#include "support/services/WeatherServices.h"

namespace nautelo::test {

/// A test whose weather services answer for the clock's day and hour.
struct WeatherTest : AppTest {
    WeatherTest() { setTime(app.clock.local()); }

    void setTime(LocalTime now)
    {
        app.clock.set(now.date, now.time);
        serveWeather(app.web, now, programPath("../share/nautelo/site"));
    }

    /// The point of the latest forecast request, once that many have arrived.
    std::string pointOfRequest(std::size_t count)
    {
        app.until([&] { return app.web.requests(forecastPath).size() >= count; });
        const auto requests = app.web.requests(forecastPath);
        EXPECT_EQ(requests.size(), count);
        return requests.empty() ? "" : requests.back().query.at("q");
    }
};

} // namespace nautelo::test
