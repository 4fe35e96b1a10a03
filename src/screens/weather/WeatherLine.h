#pragma once

#include "screens/ScreenContext.h"
#include "weather/MarineForecast.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// Air, water, wind and swell near the home city.
class WeatherLine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool waiting MEMBER m_waiting NOTIFY changed)
    Q_PROPERTY(QString air MEMBER m_air NOTIFY changed)
    Q_PROPERTY(QString water MEMBER m_water NOTIFY changed)
    Q_PROPERTY(QString windAndSwell MEMBER m_windAndSwell NOTIFY changed)

public:
    explicit WeatherLine(const ScreenContext& context);

    void check_weather();

signals:
    void changed();

private:
    void onReply(const Result<MarineForecast>& forecast);

    const ScreenContext& m_context;
    std::string m_point;
    bool m_waiting = false;
    /// The three texts are empty while there is no forecast.
    QString m_air;
    QString m_water;
    QString m_windAndSwell;
    Subscription m_request;
};

} // namespace nautelo
