#include "screens/weather/WeatherLine.h"

#include "screens/QtText.h"
#include "weather/ForecastPoints.h"
#include "weather/ForecastTexts.h"

namespace nautelo {

WeatherLine::WeatherLine(const ScreenContext& context)
    : m_context(context)
{
}

void WeatherLine::check_weather()
{
    const std::string point = homeForecastPoint(m_context.settings.text(key::theCity));
    // The last city's figures must not stand under the new one's name.
    if (std::exchange(m_point, point) != point)
        m_air = m_water = m_windAndSwell = QString();
    m_waiting = true;
    emit changed();

    // Assigning drops the last city's request, so its reply cannot land on this one.
    m_request = fetchForecast(m_context.platform.http, m_context.endpoints.marineWeather(point),
                              [this](const Result<MarineForecast>& reply) { onReply(reply); });
}

void WeatherLine::onReply(const Result<MarineForecast>& forecast)
{
    if (!forecast) {
        m_context.platform.debug.trace("ioErrorHandler: " + forecast.error().message);
    } else if (const auto& hourly = forecast->days.front().hourly; !hourly.empty()) {
        const auto texts = weatherLineTexts(hourly.front(), language(m_context.settings));
        m_air = qt(texts.air);
        m_water = qt(texts.water);
        m_windAndSwell = qt(texts.windAndSwell);
    }
    m_waiting = false;
    emit changed();
}

} // namespace nautelo
