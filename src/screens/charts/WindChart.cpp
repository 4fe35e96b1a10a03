/*
 * Turns forecast points into records in the chosen speed unit, derives the speed scale from them
 * and lays out a mark for each record. New data goes through `rebuild`, while a resize keeps the
 * records and the scale. Painting, the hover test and the tooltip use one index for a mark and its
 * record. An unknown speed is NaN: it leaves the scale alone, gets no dot and shows as a dash.
 */
#include "screens/charts/WindChart.h"

#include "common/Numbers.h"
#include "screens/QtText.h"
#include "wind/WindUtils.h"

#include <QLineF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace nautelo {
namespace {

constexpr double dotRadius = 4.5;
constexpr std::string_view DEGREE_SYMBOL = "° ";

constexpr auto englishTooltip = "<b>Date</b>: %1<br/><b>Wind speed</b>: %2<br/>"
                                "<b>Wind gusts</b>: %3<br/><b>Wind direction</b>: %4";
constexpr auto frenchTooltip = "<b>Date</b>: %1<br/><b>Vitesse du vent</b>: %2<br/>"
                               "<b>Rafales</b>: %3<br/><b>Direction du vent</b>: %4";
/// In place of a value that the forecast lacks.
constexpr auto noValue = "-";

QString unit(bool inKnots)
{
    return inKnots ? "kt" : "m/s";
}

// Each record gets the same keys whatever its point holds; false-like values are stored as NaN.
Record furtherFields(const Value& point)
{
    Record fields;
    for (const char* name :
         {"wavesPeriod", "airTemp", "nightEnd", "wavesHeight", "cloudsHigh", "airPres",
          "precipitation", "cloudsLow", "wavesDirection", "cloudsMid", "nightStart"})
        fields[name] = point[name].isFalseLike() ? Value(NAN) : point[name];
    return fields;
}

/// "30/12/2024 14:00".
QString dateAndTime(const LocalTime& moment)
{
    // `monthIndex` counts from 0, so December is 11 and prints as 12.
    return qt(leadingZero(dayOfMonth(moment.date)) + '/' + leadingZero(monthIndex(moment.date) + 1)
              + '/' + std::to_string(yearOf(moment.date)) + ' ' + clockText(moment.time));
}

} // namespace

// The offset is read once, so all labels and tooltips of one chart keep to the same one.
WindChart::WindChart(Clock& clock)
    : DemoBase(clock)
    , m_utcOffset(clock.utcOffset())
{
}

std::optional<LocalTime> WindChart::local(double time) const
{
    return WindUtils::unixTime2Date(time, m_utcOffset);
}

// Before the chart is built the data is only stored, and `init` reads it later.
void WindChart::setData(ValueList data)
{
    m_data = std::move(data);
    if (isBuilt())
        rebuild(Motion::Animated);
}

std::vector<WindChart::ChartRecord> WindChart::getData() const
{
    const auto speed = [&](const Value& value) {
        return inKnots ? WindUtils::meters2knots(value.number()) : roundedTo(value.number(), 2);
    };
    std::vector<ChartRecord> records;
    for (const auto& point : m_data) {
        // A point whose time has no local equivalent is dropped, so a record's index may differ
        // from its point's index in `m_data`.
        if (const double time = point["timestamp"].number(); local(time))
            records.push_back({time, speed(point["windSpeed"]), speed(point["windGust"]),
                               point["windDirection"], furtherFields(point)});
    }
    return records;
}

void WindChart::init()
{
    // Set before `rebuild`, since the axis labels carry it.
    m_axisUnit = unit(inKnots);
    rebuild(Motion::AtOnce);
}

void WindChart::rebuild(Motion motion)
{
    m_records = getData();
    double lowest = 1000;
    double highest = 0;
    double fastest = 0;
    for (const auto& record : m_records) {
        // `fmin` and `fmax` pass over NaN, so a point that lacks one of its two speeds still
        // counts with the other.
        lowest = std::fmin(lowest, std::fmin(record.windSpeed, record.windGust));
        highest = std::fmax(highest, std::fmax(record.windSpeed, record.windGust));
        fastest = std::fmax(fastest, record.windSpeed);
    }
    // A gust may lie above the top, since it is not drawn; the line may not.
    m_speeds = {std::floor(lowest - 0.5), std::max(std::floor(highest + 0.5), std::ceil(fastest))};
    update(motion);
}

DemoBase::Layout WindChart::layOut() const
{
    constexpr double hour = 3600;

    Layout layout{.plot = {QPointF(50, bounds().height() / 4), bounds().size()}};
    // `minmax` below needs at least one record.
    if (m_records.empty())
        return layout;
    // Compares the times themselves, so the records need not come in order.
    const auto [first, last] = std::ranges::minmax(m_records, {}, &ChartRecord::time);
    const Scale times{first.time, last.time};
    const auto x = [&](double time) { return layout.plot.width() * times.share(time); };
    const auto y = [&](double speed) { return layout.plot.height() * (1 - m_speeds.share(speed)); };

    for (const auto& record : m_records)
        layout.marks.emplace_back(x(record.time), y(record.windSpeed));

    const auto offset = static_cast<double>(m_utcOffset.count());
    // Shifted by the offset so that the multiples are whole hours on the wall clock. At an offset
    // of 5 h 30 min, wall hour 6 goes back to 21600 - 19800 = 1800 Unix seconds, which is what `x`
    // takes.
    const Scale hours{(times.min + offset) / hour, (times.max + offset) / hour};
    for (const double wallHour : hours.multiplesOf(std::max(hours.roundStep(12), 1.0))) {
        const double time = wallHour * hour - offset;
        if (const auto moment = local(time))
            layout.xLabels.append(axisLabel(x(time), qt(clockText(moment->time))));
    }
    // The labels have no decimals, so steps below 1 would repeat them.
    for (const double speed : m_speeds.multiplesOf(std::max(m_speeds.roundStep(10), 1.0))) {
        // At zero the label shows the unit alone.
        const auto digits = speed == 0 ? "" : fixedDecimal(speed, 0);
        layout.yLabels.append(axisLabel(y(speed), qt(digits) + ' ' + m_axisUnit));
    }
    return layout;
}

void WindChart::paint(QPainter& painter) const
{
    paintLinks(painter, QPen(QColor(WINDCOLOR), 1.5));
    QColor outline(DOTCOLOR);
    outline.setAlphaF(0.5F);
    painter.setPen(outline);
    // Set after the line is drawn, so it affects the dots only. With its own alpha the outline
    // comes to 0.5 * 0.9 = 0.45.
    painter.setOpacity(0.9);
    for (std::size_t record = 0; record < marks().size(); ++record) {
        painter.setBrush(QColor(record == hovered() ? HIGHLIGHT : WINDCOLOR));
        if (std::isfinite(marks()[record].y()))
            painter.drawEllipse(marks()[record], dotRadius, dotRadius);
    }
}

std::optional<std::size_t> WindChart::markAt(QPointF position, double reach) const
{
    std::optional<std::size_t> nearest;
    double least = dotRadius + reach;
    for (std::size_t record = 0; record < marks().size(); ++record) {
        // Of two equally near dots the later wins, which is also the one painted on top. A NaN
        // distance fails the test, so an unknown speed is never hit.
        if (const double distance = QLineF(marks()[record], position).length(); distance <= least) {
            nearest = record;
            least = distance;
        }
    }
    return nearest;
}

QString WindChart::onTooltipShow(std::size_t record) const
{
    const ChartRecord& point = m_records[record];
    // The record's speed is already converted; only its unit is added here.
    const auto speed = [&](double value) {
        return std::isnan(value) ? noValue : qt(shortestDecimal(value)) + ' ' + unit(inKnots);
    };
    const double degrees = point.windDirection.number();
    const auto direction = std::isnan(degrees)   ? noValue
                           : inCompassDirections ? std::string(WindUtils::degree2Compass(degrees))
                                                 : point.windDirection.text().append(DEGREE_SYMBOL);
    // Any language but English gets the French text. The fallback time is not reached, because
    // `getData` kept only records that have a local time and the offset is constant.
    return QString(lang == LANG_ENG ? englishTooltip : frenchTooltip)
        .arg(dateAndTime(local(point.time).value_or(LocalTime())), speed(point.windSpeed),
             speed(point.windGust), qt(direction).toHtmlEscaped());
}

} // namespace nautelo
