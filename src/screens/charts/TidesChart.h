#pragma once

#include "screens/charts/DemoBase.h"
#include "screens/charts/Scale.h"
#include "tides/curve/DayData.h"

#include <QColor>

namespace nautelo {

/// A day's tide as a row of bars so dense that they merge into a filled curve.
class TidesChart final : public DemoBase {
public:
    static constexpr QRgb BARCOLOR = 0xFF434B58;
    static constexpr QRgb BARCOLOR_OVER = 0xFF99AFCD;

    using DemoBase::DemoBase;

    const TidePoints& data() const { return m_data; }
    /// Shows at the next `start` or change of bounds, on the scale of the first day shown.
    void setData(TidePoints data) { m_data = std::move(data); }
    Scale heights() const { return m_heights; }

    void paint(QPainter& painter) const override;

private:
    struct ChartRecord {
        std::string time;
        double tideHeight;
    };

    void init() override;
    void play() override { relayOut(Motion::Animated); }
    void resize() override { relayOut(Motion::Animated); }
    Layout layOut() const override;
    std::optional<std::size_t> markAt(QPointF position, double reach) const override;
    QString onTooltipShow(std::size_t record) const override;
    QPointF anchorFor(std::size_t record, QPointF pointer) const override;

    std::vector<ChartRecord> getData() const;
    void relayOut(Motion motion);
    double highest() const;
    double step() const { return m_heights.roundStep(6); }
    Scale axis() const { return m_heights.widenedTo(step()); }
    QRectF bar(std::size_t record) const;

    TidePoints m_data;
    std::vector<ChartRecord> m_records;
    Scale m_heights;
};

} // namespace nautelo
