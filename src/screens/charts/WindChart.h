#pragma once

#include "common/Calendar.h"
#include "engine/Value.h"
#include "screens/charts/DemoBase.h"
#include "screens/charts/Scale.h"

#include <QColor>

namespace nautelo {

/// A day's wind speed as a line, with a dot for each forecast point.
class WindChart final : public DemoBase {
public:
    static constexpr std::string_view LANG_ENG = "EN";
    static constexpr std::string_view LANG_FR = "FR";
    static constexpr QRgb HIGHLIGHT = 0xFFCE486E;
    static constexpr QRgb WINDCOLOR = 0xFF99AF00;
    static constexpr QRgb DOTCOLOR = 0xFF737B38;

    explicit WindChart(Clock& clock);

    const ValueList& data() const { return m_data; }
    /// Once the chart is built, this rebuilds its line with the options of the moment.
    void setData(ValueList data);
    Scale speeds() const { return m_speeds; }

    void paint(QPainter& painter) const override;

    bool inKnots = false;
    bool inCompassDirections = false;
    std::string lang{LANG_FR};
    /// The spot's. Times are shown in the device's own zone whatever it says.
    std::string gmtOffset = "0";

private:
    struct ChartRecord {
        /// Unix seconds.
        double time;
        double windSpeed;
        double windGust;
        Value windDirection;
        /// The waves, the clouds and the rest, which are not drawn.
        Record further;
    };

    void init() override;
    void play() override { update(Motion::AtOnce); }
    void resize() override { update(Motion::AtOnce); }
    Layout layOut() const override;
    std::optional<std::size_t> markAt(QPointF position, double reach) const override;
    QString onTooltipShow(std::size_t record) const override;
    QPointF anchorFor(std::size_t record, QPointF) const override { return marks()[record]; }

    std::vector<ChartRecord> getData() const;
    void rebuild(Motion motion);
    std::optional<LocalTime> local(double time) const;

    const std::chrono::seconds m_utcOffset;
    ValueList m_data;
    std::vector<ChartRecord> m_records;
    Scale m_speeds;
    QString m_axisUnit;
};

} // namespace nautelo
