/*
 * Shows a three-day forecast for a chosen commune or for the device's position. Both routes end in
 * check_weather_complex(), which empties the table, names the new place and sends the request;
 * showForecast() then fills the columns and starts their icons. A position needs a fix first, and
 * until it comes the last place's forecast stays. For that reason the picker's index and the index
 * of the place shown are kept apart.
 */
#include "screens/weather/WeatherTableScreen.h"

#include "common/Numbers.h"
#include "screens/QtText.h"
#include "weather/ForecastPoints.h"
#include "weather/ForecastTexts.h"

namespace nautelo {
namespace {

QString positionText(GeoPoint fix)
{
    return qt(fixedDecimal(fix.latitude, 3) + "°, " + fixedDecimal(fix.longitude, 3) + "°");
}

QVariantMap columnProperties(const ForecastColumn& column, RemotePicture& icon)
{
    QStringList values;
    // The values carry no names, so whoever reads them goes by this order.
    for (const auto& value :
         {column.maxTemperature, column.minTemperature, column.humidity, column.cloudCover,
          column.windAtNoon, column.windAtThree, column.swell})
        values << qt(value);
    return {{"date", qt(column.date)}, {"icon", QVariant::fromValue(&icon)}, {"values", values}};
}

} // namespace

WeatherTableScreen::WeatherTableScreen(const ScreenContext& context)
    : Screen(context)
{
    context.settings.set(key::tableau_chosen, true);
    context.settings.set(key::bulletin_chosen, false);
    onAddItem(0);
}

QStringList WeatherTableScreen::items()
{
    QStringList labels;
    for (const Town& commune : communes())
        labels << qt(commune.label);
    return labels;
}

void WeatherTableScreen::onAddItem(int index)
{
    // The index is a row of items(), which lists the communes in this same order.
    const Town& commune = communes()[index];
    m_selectedIndex = m_placeIndex = index;
    stopLocating();
    check_weather_complex(forecastPoint(commune), qt(commune.label));
}

void WeatherTableScreen::showCurrentPos()
{
    tellIfLocationIsOff();
    // The check above reports through this flag, and a message still open also ends the attempt
    // here.
    if (m_gpsMessageShown)
        return;

    // The commune's forecast on its way stays, and shows until a fix brings the position's.
    m_selectedIndex = -1;
    m_locating = true;
    Position& position = m_context.platform.position;
    // A receiver may find out that it is refused only once it has started.
    m_mutedChange = position.onMutedChanged([this] { tellIfLocationIsOff(); });
    m_fix = position.watch(Position::defaultInterval, [this](GeoPoint fix) {
        // The first fix ends the watch, so the table does not follow a moving device.
        stopLocating();
        m_placeIndex = -1;
        check_weather_complex(forecastPoint(fix), positionText(fix));
    });
    emit changed();
}

void WeatherTableScreen::closeThisMessage()
{
    m_gpsMessageShown = false;
    emit changed();
}

void WeatherTableScreen::tellIfLocationIsOff()
{
    Position& position = m_context.platform.position;
    if (position.isSupported() && !position.isMuted())
        return;
    m_context.platform.debug.trace("Your GPS is off");
    stopLocating();
    // The picker returns to the place whose forecast stands. With commune 4 shown, asking for the
    // position sets the picker to -1, and a refusal sets it back to 4.
    m_selectedIndex = m_placeIndex;
    m_gpsMessageShown = true;
    emit changed();
}

void WeatherTableScreen::stopLocating()
{
    m_locating = false;
    m_fix.reset();
    m_mutedChange.reset();
}

void WeatherTableScreen::check_weather_complex(const std::string& point, QString place)
{
    // The last place's figures must not stand under the new one's name.
    m_columns.clear();
    // Clearing also drops icon requests under way, which could otherwise put an old place's icon
    // in a new column.
    for (RemotePicture& icon : m_icons)
        icon.clear();
    m_place = std::move(place);
    m_waiting = true;
    emit columnsChanged();
    emit changed();

    m_request = fetchForecast(m_context.platform.http, m_context.endpoints.marineWeather(point),
                              [this](const Result<MarineForecast>& forecast) {
                                  if (forecast)
                                      showForecast(*forecast);
                                  else
                                      m_context.platform.debug.trace("no internet");
                                  m_waiting = false;
                                  // The next forecast that arrives takes the message away again.
                                  m_noInternetMessageShown = !forecast;
                                  emit changed();
                              });
}

void WeatherTableScreen::showForecast(const MarineForecast& forecast)
{
    for (std::size_t day = 0; day < m_icons.size(); ++day) {
        const ForecastColumn column = forecastColumn(forecast, day);
        if (!column.weatherCode.empty()) {
            m_icons[day].load(m_context.platform.http,
                              m_context.endpoints.weatherPicture(column.weatherCode));
        }
        // A day without a weather code still gets its column, with the icon left empty by the
        // earlier clear().
        m_columns << columnProperties(column, m_icons[day]);
    }
    emit columnsChanged();
}

} // namespace nautelo
