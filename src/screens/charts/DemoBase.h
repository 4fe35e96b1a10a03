#pragma once

#include "platform/Clock.h"

#include <QRectF>
#include <QVariantAnimation>
#include <QtQmlIntegration/qqmlintegration.h>

#include <optional>

class QPainter;
class QPen;

namespace nautelo {

/// What the two charts share: a plot built at the first `start`, its axis labels, marks that glide
/// to new places, and the tooltip of the mark under the pointer. ChartView shows it.
class DemoBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by its panel")
    Q_PROPERTY(QRectF plot READ plot NOTIFY laidOut)
    Q_PROPERTY(double overflow READ overflow NOTIFY marksChanged)
    Q_PROPERTY(double unknownWidth READ unknownWidth NOTIFY laidOut)
    Q_PROPERTY(QVariantList xLabels READ xLabels NOTIFY laidOut)
    Q_PROPERTY(QVariantList yLabels READ yLabels NOTIFY laidOut)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY tooltipChanged)
    Q_PROPERTY(QPointF tooltipAnchor READ tooltipAnchor NOTIFY tooltipChanged)

public:
    explicit DemoBase(Clock& clock);

    QRectF bounds() const { return m_bounds; }
    void setBounds(const QRectF& bounds);
    /// Builds the chart the first time, and plays it every time.
    void start();
    void stop() {}

    /// The plot's place in the chart. Every other position is measured from its top left corner.
    QRectF plot() const { return m_layout.plot; }
    /// How far the highest mark reaches above the plot.
    double overflow() const;
    /// How much of the plot's right end the data does not reach.
    double unknownWidth() const { return m_layout.unknownWidth; }
    /// Each label has a `text`, and a position `at` along its axis.
    QVariantList xLabels() const { return m_layout.xLabels; }
    QVariantList yLabels() const { return m_layout.yLabels; }
    /// Styled text, empty while no tooltip shows.
    QString tooltip() const { return m_tooltip; }
    QPointF tooltipAnchor() const { return m_tooltipAnchor; }

    /// A pressing finger need not be as exact as a hovering pointer.
    Q_INVOKABLE void pointAt(QPointF position, bool pressing);
    Q_INVOKABLE void rollOut();

    virtual void paint(QPainter& painter) const = 0;

signals:
    void laidOut();
    void marksChanged();
    void tooltipChanged();

protected:
    enum class Motion { AtOnce, Animated };

    struct Layout {
        QRectF plot;
        /// One for each record, at NaN when the record has no value.
        std::vector<QPointF> marks;
        QVariantList xLabels;
        QVariantList yLabels;
        double unknownWidth = 0;
    };

    static QVariant axisLabel(double at, const QString& text);

    virtual void init() = 0;
    virtual void play() = 0;
    virtual void resize() = 0;
    virtual Layout layOut() const = 0;
    virtual std::optional<std::size_t> markAt(QPointF position, double reach) const = 0;
    virtual QString onTooltipShow(std::size_t record) const = 0;
    virtual QPointF anchorFor(std::size_t record, QPointF pointer) const = 0;

    bool isBuilt() const { return m_built; }
    /// Does nothing before the first `start`.
    void update(Motion motion);
    /// Where the marks are at this moment of an animation.
    const std::vector<QPointF>& marks() const { return m_marks; }
    std::optional<std::size_t> hovered() const { return m_hovered; }
    /// Joins the marks from left to right, skipping those without a value.
    void paintLinks(QPainter& painter, const QPen& pen) const;

private:
    void rollOver(std::size_t record, QPointF pointer);
    void moveMarks(double progress);

    Clock& m_clock;
    QRectF m_bounds;
    bool m_built = false;
    Layout m_layout;
    std::vector<QPointF> m_marks;
    std::vector<QPointF> m_departures;
    QVariantAnimation m_animation;
    std::optional<std::size_t> m_hovered;
    QString m_tooltip;
    QPointF m_tooltipAnchor;
    Subscription m_tooltipDelay;
};

} // namespace nautelo
