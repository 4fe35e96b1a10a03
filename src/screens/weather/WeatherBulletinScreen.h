#pragma once

#include "screens/Screen.h"
#include "screens/weather/RemotePicture.h"
#include "weather/TextBulletin.h"

#include <QVariant>

#include <array>

namespace nautelo {

/// The text weather bulletin: a main page of day boxes and pictures, and a view for each box.
class WeatherBulletinScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QStringList boxLabels READ boxLabels CONSTANT)
    Q_PROPERTY(QVariantList pictures READ pictures CONSTANT)
    Q_PROPERTY(bool hasWeatherSite READ hasWeatherSite CONSTANT)
    Q_PROPERTY(bool beforeFirstEdition READ isBeforeFirstEdition CONSTANT)
    Q_PROPERTY(bool waiting MEMBER m_waiting NOTIFY changed)
    Q_PROPERTY(bool failed MEMBER m_failed NOTIFY changed)
    Q_PROPERTY(bool waitingForList MEMBER m_waitingForList NOTIFY changed)
    Q_PROPERTY(bool box4_visible READ isBox4Visible NOTIFY changed)
    Q_PROPERTY(int openBox READ openBox NOTIFY changed)
    Q_PROPERTY(QVariantList dayTexts READ dayTexts NOTIFY changed)

public:
    explicit WeatherBulletinScreen(const ScreenContext& context);

    QStringList boxLabels() const;
    QVariantList pictures();
    bool hasWeatherSite() const { return !m_context.endpoints.weatherSite("/").empty(); }
    bool isBeforeFirstEdition() const { return hourWindow(m_entry.time) == HourWindow::None; }
    bool isBox4Visible() const { return m_bulletin.box4_visible; }
    /// From 0 to 4, or -1 on the main page.
    int openBox() const { return m_openBox ? static_cast<int>(*m_openBox) : -1; }
    /// The open box's parts, each with its `name` and its `text`.
    QVariantList dayTexts() const;

    Q_INVOKABLE void today_weather() { open(DayBox::Today); }
    Q_INVOKABLE void tomorrow_weather() { open(DayBox::Tomorrow); }
    Q_INVOKABLE void afterTomorrow_weather() { open(DayBox::AfterTomorrow); }
    Q_INVOKABLE void day4_weather() { open(DayBox::ThirdDay); }
    Q_INVOKABLE void prochains_jours() { open(DayBox::Trend); }
    Q_INVOKABLE void prev_menu() { open(std::nullopt); }
    Q_INVOKABLE void goTableau();
    Q_INVOKABLE void goBackHome5();
    Q_INVOKABLE void goMeteoWeb();

signals:
    void changed();

private:
    void onLoaded(const HttpReply& reply);
    void IMGLoaded(const HttpReply& reply);
    void open(std::optional<DayBox> box);

    /// The hour and the weekday of the entry hold for as long as the screen shows.
    const LocalTime m_entry;
    TextBulletin m_bulletin;
    std::optional<DayBox> m_openBox;
    bool m_waiting = true;
    bool m_failed = false;
    bool m_waitingForList = true;
    std::array<RemotePicture, 3> m_pictures;
    Subscription m_bulletinRequest;
    Subscription m_listRequest;
};

} // namespace nautelo
