#pragma once

#include "tides/Moon.h"

#include <QQuickPaintedItem>

namespace nautelo {

/// Draws the moon. The night's edge crosses its middle where the lit disc's edge does, and runs
/// from pole to pole as it does in the sky.
class MoonPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// The lit disc's place, as `GenerateMoonPhase` gives it.
    Q_PROPERTY(double offset MEMBER m_offset NOTIFY changed)
    /// False when the day's moon is not known: a dashed ring stands in for it, unlike any phase.
    Q_PROPERTY(bool known MEMBER m_known NOTIFY changed)
    Q_PROPERTY(QColor lightColor MEMBER m_lightColor NOTIFY changed)
    Q_PROPERTY(QColor darkColor MEMBER m_darkColor NOTIFY changed)

public:
    explicit MoonPicture(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    double m_offset = moonPictureSize;
    bool m_known = true;
    QColor m_lightColor;
    QColor m_darkColor;
};

} // namespace nautelo
