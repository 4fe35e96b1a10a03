#pragma once

#include "screens/Screen.h"
#include "screens/weather/RemotePicture.h"
#include "weather/MarineForecast.h"

#include <QVariant>

#include <array>

namespace nautelo {

/// Three days of marine forecast, for a commune or for the device's position.
class WeatherTableScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool english READ isEnglish CONSTANT)
    Q_PROPERTY(QStringList items READ items CONSTANT)
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY changed)
    Q_PROPERTY(bool waiting MEMBER m_waiting NOTIFY changed)
    Q_PROPERTY(bool locating MEMBER m_locating NOTIFY changed)
    Q_PROPERTY(QString place MEMBER m_place NOTIFY changed)
    Q_PROPERTY(bool gpsMessageShown MEMBER m_gpsMessageShown NOTIFY changed)
    Q_PROPERTY(bool noInternetMessageShown MEMBER m_noInternetMessageShown NOTIFY changed)
    Q_PROPERTY(QVariantList columns MEMBER m_columns NOTIFY columnsChanged)

public:
    explicit WeatherTableScreen(const ScreenContext& context);

    bool isEnglish() const { return language(m_context.settings) == Language::English; }
    static QStringList items();

    Q_INVOKABLE void onAddItem(int index);
    Q_INVOKABLE void showCurrentPos();
    Q_INVOKABLE void closeThisMessage();

signals:
    void changed();
    void columnsChanged();

private:
    void check_weather_complex(const std::string& point, QString place);
    void showForecast(const MarineForecast& forecast);
    void tellIfLocationIsOff();
    void stopLocating();

    /// -1 for the current position.
    int m_selectedIndex = 0;
    bool m_waiting = false;
    bool m_locating = false;
    /// Whose forecast the columns hold, which is not what the picker shows while a fix is awaited.
    QString m_place;
    int m_placeIndex = 0;
    bool m_gpsMessageShown = false;
    bool m_noInternetMessageShown = false;
    /// Empty while there is no forecast.
    QVariantList m_columns;
    std::array<RemotePicture, 3> m_icons;
    Subscription m_request;
    Subscription m_fix;
    Subscription m_mutedChange;
};

} // namespace nautelo
