#pragma once

#include "screens/charts/DemoBase.h"

#include <QPointer>
#include <QQuickPaintedItem>

namespace nautelo {

/// Paints a chart's bars, dots and lines, with the plot's top left corner at `origin`.
class ChartMarks : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(nautelo::DemoBase* chart READ chart WRITE setChart NOTIFY chartChanged)
    Q_PROPERTY(QPointF origin MEMBER m_origin NOTIFY originChanged)

public:
    explicit ChartMarks(QQuickItem* parent = nullptr);

    DemoBase* chart() const { return m_chart; }
    void setChart(DemoBase* chart);

    void paint(QPainter* painter) override;

signals:
    void chartChanged();
    void originChanged();

private:
    QPointer<DemoBase> m_chart;
    QPointF m_origin;
};

} // namespace nautelo
