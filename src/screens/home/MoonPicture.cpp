/*
 * Paints the moon as a dark disc with a lit shape over it, or a dashed ring when the phase is
 * unknown.
 */
#include "screens/home/MoonPicture.h"

#include <QPainter>
#include <QPainterPath>

namespace nautelo {

MoonPicture::MoonPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // The four properties share this signal, so setting a new value for one schedules a repaint.
    connect(this, &MoonPicture::changed, this, [this] { update(); });
}

void MoonPicture::paint(QPainter* painter)
{
    // On a unit circle, mirrored so that the lit side is always on the right.
    const double radius = std::min(width(), height()) / 2 - 1;
    painter->translate(boundingRect().center());
    if (!m_known) {
        QColor faint = m_lightColor;
        faint.setAlphaF(0.7F);
        QPen ring(faint, 2);
        ring.setDashPattern({3, 2.5});
        painter->setPen(ring);
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse({0, 0}, radius - 1, radius - 1);
        return;
    }
    painter->scale(m_offset < 0 ? -radius : radius, radius);

    const QRectF disc(-1, -1, 2, 2);
    QColor rim = m_lightColor;
    rim.setAlphaF(0.35F);
    // The painter is scaled by the radius, so this width comes out as one unit of the item.
    painter->setPen(QPen(rim, 1 / radius));
    painter->setBrush(m_darkColor);
    painter->drawEllipse(disc);

    // Runs from -1 at offset 0, fully lit, through 0 at half the picture size to 1 at the full
    // size, unlit. The minimum keeps the ellipse from losing its width at half moon.
    const double edge = 2 * std::abs(m_offset) / moonPictureSize - 1;
    const double halfWidth = std::max(std::abs(edge), 1e-3);
    QPainterPath lit({0, 1});
    lit.arcTo(disc, -90, 180);
    lit.arcTo({-halfWidth, -1, 2 * halfWidth, 2}, 90, edge > 0 ? -180 : 180);
    painter->fillPath(lit, m_lightColor);
}

} // namespace nautelo
