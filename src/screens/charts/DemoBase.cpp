/*
 * Runs the life of a chart whose subclass supplies the layout, the hit test and the texts. The
 * first start calls init, and each start calls play; update takes a new layout and can glide the
 * marks to it from wherever they are. Links and overflow follow the moving marks, while plot and
 * labels jump to the new layout at once. The hovered index refers to the current layout's records,
 * so update clears it.
 */
#include "screens/charts/DemoBase.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nautelo {
namespace {

using namespace std::chrono_literals;

constexpr auto tooltipDelay = 25ms;
constexpr int animationMilliseconds = 1000;
constexpr double pointerReach = 2;
constexpr double fingerReach = 24;

bool hasValue(QPointF mark)
{
    return std::isfinite(mark.x()) && std::isfinite(mark.y());
}

// NaN never equals NaN, so without the second test a record lacking a value would restart the
// glide at each update.
bool samePlace(QPointF a, QPointF b)
{
    return a == b || (!hasValue(a) && !hasValue(b));
}

} // namespace

DemoBase::DemoBase(Clock& clock)
    : m_clock(clock)
{
    m_animation.setStartValue(0.0);
    m_animation.setEndValue(1.0);
    m_animation.setDuration(animationMilliseconds);
    m_animation.setEasingCurve(QEasingCurve::OutCubic);
    connect(&m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& progress) { moveMarks(progress.toDouble()); });
}

void DemoBase::setBounds(const QRectF& bounds)
{
    m_bounds = bounds;
    resize();
}

void DemoBase::start()
{
    // The flag is set before init runs, so that an update called from there is not turned away.
    if (!std::exchange(m_built, true))
        init();
    play();
}

QVariant DemoBase::axisLabel(double at, const QString& text)
{
    return QVariantMap{{"at", at}, {"text", text}};
}

void DemoBase::update(Motion motion)
{
    if (!m_built)
        return;
    const Layout previous = std::exchange(m_layout, layOut());
    rollOut();
    emit laidOut();
    if (std::ranges::equal(previous.marks, m_layout.marks, samePlace))
        return; // Whatever is gliding there goes on.

    m_animation.stop();
    // Taken from the marks' present places, so a glide cut short goes on without a jump.
    m_departures = m_marks;
    const bool animated = motion == Motion::Animated && !m_departures.empty();
    moveMarks(animated ? 0 : 1);
    if (animated)
        m_animation.start();
}

void DemoBase::moveMarks(double progress)
{
    m_marks = m_layout.marks;
    for (std::size_t index = 0; progress < 1 && index < m_marks.size(); ++index) {
        // Spreads the old marks over the new ones when their counts differ: going from 4 marks to
        // 8, index 5 departs from 5 * 4 / 8 = 2.
        const QPointF departure = m_departures[index * m_departures.size() / m_marks.size()];
        if (hasValue(departure))
            m_marks[index] = departure + (m_marks[index] - departure) * progress;
    }
    emit marksChanged();
}

double DemoBase::overflow() const
{
    double highest = 0;
    // y grows downwards, so marks above the plot are negative; fmax passes over NaN.
    for (const QPointF mark : m_marks)
        highest = std::fmax(highest, -mark.y());
    return highest;
}

void DemoBase::paintLinks(QPainter& painter, const QPen& pen) const
{
    std::vector<QPointF> line;
    // Filtering comes first, as NaN would break the ordering that the sort needs.
    std::ranges::copy_if(m_marks, std::back_inserter(line), hasValue);
    std::ranges::stable_sort(line, {}, &QPointF::x);
    painter.setPen(pen);
    painter.drawPolyline(line.data(), static_cast<int>(line.size()));
}

void DemoBase::pointAt(QPointF position, bool pressing)
{
    if (const auto record = markAt(position, pressing ? fingerReach : pointerReach))
        rollOver(*record, position);
    else
        rollOut();
}

void DemoBase::rollOver(std::size_t record, QPointF pointer)
{
    // Reads m_hovered when it runs: a pointer that goes from mark 3 to 4 within the delay gets the
    // text of 4.
    const auto showTooltip = [this] {
        m_tooltip = onTooltipShow(m_hovered.value_or(0));
        emit tooltipChanged();
    };
    const auto previous = std::exchange(m_hovered, record);
    m_tooltipAnchor = anchorFor(record, pointer);
    if (!previous)
        m_tooltipDelay = m_clock.after(tooltipDelay, showTooltip);
    else if (!m_tooltip.isEmpty())
        showTooltip();
    if (previous != record)
        emit marksChanged();
}

void DemoBase::rollOut()
{
    if (!std::exchange(m_hovered, std::nullopt))
        return;
    m_tooltipDelay.reset();
    m_tooltip.clear();
    emit tooltipChanged();
    emit marksChanged();
}

} // namespace nautelo
