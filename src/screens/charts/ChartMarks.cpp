/*
 * Draws a chart's marks as a Qt Quick item, repainting when the chart reports moved marks or the
 * origin changes.
 */
#include "screens/charts/ChartMarks.h"

#include <QPainter>

namespace nautelo {

ChartMarks::ChartMarks(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &ChartMarks::originChanged, this, [this] { update(); });
}

void ChartMarks::setChart(DemoBase* chart)
{
    // Without this, a chart no longer shown here would still trigger repaints.
    if (m_chart)
        m_chart->disconnect(this);
    m_chart = chart;
    if (chart)
        connect(chart, &DemoBase::marksChanged, this, [this] { update(); });
    update();
    emit chartChanged();
}

void ChartMarks::paint(QPainter* painter)
{
    painter->translate(m_origin);
    if (m_chart)
        m_chart->paint(*painter);
}

} // namespace nautelo
