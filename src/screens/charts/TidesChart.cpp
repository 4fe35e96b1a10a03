/*
 * Turns a day's tide points into records, fits a height scale to them and lays out one mark per
 * record, from which the bars, the hover test and the tooltip are worked out. A mark and its
 * record share an index, so the two must be refreshed together. The records come first, then the
 * scale, then `update`, because each step reads the result of the one before. An unknown height
 * stays NaN from the records through to painting, where it gives no bar.
 */
#include "screens/charts/TidesChart.h"

#include "common/Numbers.h"
#include "screens/QtText.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <map>

namespace nautelo {
namespace {

/// The share of the plot's height by which a later day may rise above it before the room runs out.
constexpr double headroom = 0.15;
// The least distance between two time labels, in the plot's own units.
constexpr double leastLabelSpacing = 30;

// Even a highest tide of 0 leaves a range, from 0.05 to 0.1.
Scale heightRange(double highest)
{
    return {0.05, highest + 0.1};
}

/// "1.5 m", "1.25 m", "2.0 m".
QString metresLabel(double height)
{
    auto text = fixedDecimal(height, 2);
    if (text.ends_with('0'))
        text.pop_back();
    return qt(text + " m");
}

} // namespace

// Only the zeros at the very end become NaN: of 1.2, 0, 0.8, 0, 0 the first zero stays and the
// last two go.
std::vector<TidesChart::ChartRecord> TidesChart::getData() const
{
    std::vector<ChartRecord> records;
    records.reserve(m_data.size());
    for (const auto& point : m_data)
        records.push_back({point.hour, roundedTo(point.tideHeight, 2)});
    // The week's last day is filled up with zeros, which are no water level.
    for (auto index = m_data.size(); index > 0 && m_data[index - 1].tideHeight == 0; --index)
        records[index - 1].tideHeight = NAN;
    return records;
}

// `fmax` passes over NaN, so unknown heights do not count. With no known height the result is 0.
double TidesChart::highest() const
{
    double height = 0;
    for (const auto& record : m_records)
        height = std::fmax(height, record.tideHeight);
    return height;
}

void TidesChart::init()
{
    m_records = getData();
    m_heights = heightRange(highest());
    update(Motion::AtOnce);
}

// Keeps the scale while the highest tide reaches a share of no more than 1.15. At 1.1 the bars
// rise above the plot by a tenth of its height; at 1.2 a new scale is fitted. A lower day never
// shrinks it.
void TidesChart::relayOut(Motion motion)
{
    m_records = getData();
    if (axis().share(highest()) > 1 + headroom)
        m_heights = heightRange(highest());
    update(motion);
}

DemoBase::Layout TidesChart::layOut() const
{
    Layout layout{
        .plot = {50, bounds().height() / 4, bounds().width() - 100, bounds().height() - 150}};
    // `std::max` returns its first argument when that is NaN, so an unknown height stays NaN; with
    // the arguments swapped it would land on the bottom line. Known heights below the axis are
    // lifted to its foot.
    const auto y = [&, scale = axis()](double height) {
        return layout.plot.height() * (1 - scale.share(std::max(height, scale.min)));
    };

    // Records with the same time share a column, and the columns follow the order of the time
    // texts. The keys are views into `m_records`, which must not change while the map lives.
    std::map<std::string_view, double> columns;
    for (const auto& record : m_records)
        columns[record.time];
    const double slot =
        layout.plot.width() / static_cast<double>(std::max<std::size_t>(columns.size(), 1));
    // How many columns one label takes up: slots of 2 give 15, which the next step raises to 24.
    // The lower bound on the slot keeps the division finite when the plot has no width.
    const int labelEvery = static_cast<int>(std::ceil(leastLabelSpacing / std::max(slot, 1e-3)));
    // On whole hours, when the points come every five minutes.
    const int stride = labelEvery > 12 ? (labelEvery + 11) / 12 * 12 : labelEvery;
    for (int index = 0; auto& [time, x] : columns) {
        x = (index + 0.5) * slot;
        if (index++ % stride == 0)
            layout.xLabels.append(axisLabel(x, qt(time)));
    }

    for (const auto& record : m_records)
        layout.marks.emplace_back(columns[record.time], y(record.tideHeight));
    const auto lastKnown =
        std::find_if(m_records.rbegin(), m_records.rend(),
                     [](const ChartRecord& record) { return !std::isnan(record.tideHeight); });
    // Counts the unknown records at the end: 12 of them in slots of 2.5 make 30. If no height is
    // known, every record counts.
    layout.unknownWidth = slot * static_cast<double>(lastKnown - m_records.rbegin());
    for (const double height : axis().multiplesOf(step()))
        layout.yLabels.append(axisLabel(y(height), metresLabel(height)));
    return layout;
}

// With 288 marks a bar is about 4.2 wide, less where the plot's sides cut it off.
QRectF TidesChart::bar(std::size_t record) const
{
    const QPointF top = marks()[record];
    const double halfWidth = 600.0 / static_cast<double>(marks().size());
    return {QPointF(std::max(top.x() - halfWidth, 0.0), top.y()),
            QPointF(std::min(top.x() + halfWidth, plot().width()), plot().height())};
}

void TidesChart::paint(QPainter& painter) const
{
    const auto paintBar = [&](std::size_t record, QRgb fill) {
        // False for a NaN height as well as for an empty bar.
        if (const QRectF shape = bar(record); shape.height() > 0) {
            painter.fillRect(shape, QColor(fill).darker(105)); // A black outline at 5 %.
            painter.fillRect(shape.adjusted(1, 0, 0, 0), QColor(fill));
        }
    };
    painter.fillRect(QRectF(plot().width() - unknownWidth(), 0, unknownWidth(), plot().height()),
                     QBrush(QColor(BARCOLOR_OVER), Qt::BDiagPattern));
    paintLinks(painter, QPen(QColor(BARCOLOR), 1));
    // Opaque, unsmoothed rectangles cost a hundredth of stroked ones, on every frame of a glide.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (std::size_t record = 0; record < marks().size(); ++record)
        paintBar(record, BARCOLOR);
    // Painted last, or the bars after it would cover part of it.
    if (const auto record = hovered())
        paintBar(*record, BARCOLOR_OVER);
}

std::optional<std::size_t> TidesChart::markAt(QPointF position, double reach) const
{
    // Bars overlap: the one whose middle is nearest has the pointer.
    const auto distance = [&](QPointF mark) { return std::abs(mark.x() - position.x()); };
    const auto nearest = std::ranges::min_element(marks(), {}, distance);
    if (nearest == marks().end())
        return std::nullopt;
    const std::size_t record = nearest - marks().begin();
    // If the nearest bar's height is unknown, no neighbour takes its place.
    const bool over = !std::isnan(m_records[record].tideHeight)
                      && bar(record).adjusted(-reach, -reach, reach, reach).contains(position);
    return over ? std::optional(record) : std::nullopt;
}

QString TidesChart::onTooltipShow(std::size_t record) const
{
    const auto& [time, height] = m_records[record];
    return QString("<b>%1<br/>%2m</b>").arg(qt(time).toHtmlEscaped(), qt(shortestDecimal(height)));
}

// Follows the pointer sideways, but stays 10 above the bar's top.
QPointF TidesChart::anchorFor(std::size_t record, QPointF pointer) const
{
    return {pointer.x(), marks()[record].y() - 10};
}

} // namespace nautelo
