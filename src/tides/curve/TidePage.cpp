/*
 * Cuts the tide service's script into tables by searching for fixed markers, and reads each table
 * into a day. The first day comes from the text before the next-days heading, and it alone gets a
 * curve here; the following days come from the tables after that heading. An error in the first
 * day or in a required following day ends the parse, and the week is returned only after the
 * footer and the heights have been checked too.
 */
#include "tides/curve/TidePage.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "tides/curve/TideCells.h"
#include "tides/curve/TidesUtils.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace nautelo {
namespace {

constexpr auto none = std::string_view::npos;
constexpr std::string_view nextDaysMarker = "<h2>Next days</h2>";
constexpr std::string_view dateMarker = R"(<th colspan=\"4\">)";
constexpr std::string_view footerMarker = R"(ifrm.document.write('    <div id=\"footer\">');)";
constexpr std::size_t followingDays = 6;
// Counts the first day, so at most 31 others follow it.
constexpr std::size_t maxDays = 32;

std::string_view before(std::string_view text, std::string_view marker)
{
    return text.substr(0, text.find(marker));
}

std::string without(std::string text, std::string_view characters)
{
    std::erase_if(text, [&](char c) { return characters.find(c) != none; });
    return text;
}

double leadingNumber(std::string_view text)
{
    text = trimmed(text);
    // from_chars accepts a minus sign but no plus.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    // Stays NaN when no number can be read; text after the number is ignored.
    double number = NAN;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : NAN;
}

/// Beyond these, a number is no tide of this coast, and the page is not what it seems.
bool isTideOrNone(double metres)
{
    return std::isnan(metres) || (metres >= -1 && metres <= 6);
}

const Error noTide{"a height of the tide page is no tide in metres"};

/// "1.54", "1,54m(PM)" once the row is without its spaces, or dashes where the day has no such
/// tide, which give NaN.
Result<double> readHeight(std::string_view cell)
{
    cell = before(cell, "</td>");
    if (std::ranges::none_of(cell, [](char c) { return c >= '0' && c <= '9'; }))
        return NAN;
    const auto metres = metresOf(cell);
    if (!metres)
        return Error{"a height of the tide page is not a number of metres"};
    if (!isTideOrNone(*metres))
        return noTide;
    return *metres;
}

/// The line reads `('        var data = [[\'00:00:00\',0.52],[...]];');`.
Result<TidePoints> readCurve(std::string_view page, const std::string& date)
{
    // The offset of the list's opening bracket: 2 characters for the call, 8 spaces, and 11 for
    // the assignment.
    constexpr std::size_t listStart = 21;
    for (const auto line : split(page, "ifrm.document.write")) {
        const auto marker = line.find("var data = [");
        if (marker == 0 || marker == none)
            continue;
        const auto listEnd = line.rfind(']');
        if (listEnd == none || listEnd < listStart)
            break;
        TidePoints curve;
        for (const auto element : split(line.substr(listStart, listEnd + 1 - listStart), "],[")) {
            // The first element, [[\'00:00:00\',0.52, becomes 00:00:00,0.52 and gives the hour
            // 00:00 and the height 0.52.
            const auto bare = without(std::string(element), "\r\n\\'\"[]");
            const auto fields = split(bare, ",");
            const double height = fields.size() > 1 ? leadingNumber(fields[1]) : NAN;
            if (!isTideOrNone(height))
                return noTide;
            curve.push_back({date, std::string(fields[0].substr(0, 5)), height});
        }
        return curve;
    }
    return Error{"the tide page has no curve"};
}

/// A row has four cells: kind, time, height and coefficient. Unset for a row that cannot be read.
Result<std::optional<TidePoint>> readRow(std::string_view row, const std::string& date)
{
    auto text = withoutSpaces(replaceAll(row, "ifrm.document.write('", ""));
    // The ends of the lines' calls go; a height keeps the brackets of its notes.
    text = replaceAll(replaceAll(text, "</td>')", ""), "')", "");
    // Had the shorter line ending been removed first, the time would have kept its closing tag.
    // Piece 0 is what stands before the first cell, so four cells make five pieces, with the time
    // at 2 and the height at 3.
    const auto cells = split(text, "<td>");
    if (cells.size() < 5)
        return std::optional<TidePoint>();
    const auto height = readHeight(without(std::string(cells[3]), ";'"));
    if (!height)
        return height.error();
    return std::optional(TidePoint{date, without(std::string(cells[2]), " ;')-,"), *height});
}

Result<DayData> readDay(std::string_view table, std::string_view rowMarker)
{
    constexpr std::size_t dateLength = 10;
    constexpr std::size_t firstRow = 3;

    const auto header = table.rfind(dateMarker);
    if (header == none)
        return Error{"a table of the tide page has no date"};
    DayData day{.date = std::string(table.substr(header + dateMarker.size(), dateLength))};
    const auto pieces = split(table, rowMarker);
    // Piece 0 precedes the first row marker, and the next two pieces are passed over. The row
    // number counts unreadable rows too, so that the third row goes to LW even when the second is
    // skipped.
    for (std::size_t row = 0; row < 4 && firstRow + row < pieces.size(); ++row) {
        const auto point = readRow(pieces[firstRow + row], day.date);
        if (!point)
            return point.error();
        if (!*point)
            continue;
        (row % 2 == 0 ? day.LW : day.HW).push_back(**point);
        // A point without a height stays in LW or HW, but must not become a knot of the spline,
        // which is built from sortedPoints.
        if (!std::isnan((*point)->tideHeight))
            day.sortedPoints.push_back(**point);
    }
    if (day.LW.empty() && day.HW.empty())
        return Error{"a table of the tide page has no rows"};
    // The curve runs from each extreme to the next one.
    const auto notAfter = [](const TidePoint& earlier, const TidePoint& later) {
        // Equal times count as out of order: two extremes at 05:12 would be joined by a segment of
        // no length.
        return TidesUtils::hour2minutes(later.hour) <= TidesUtils::hour2minutes(earlier.hour);
    };
    if (std::ranges::adjacent_find(day.sortedPoints, notAfter) != day.sortedPoints.end())
        return Error{"the high and low waters of a day of the tide page are out of time order"};
    return day;
}

Result<DayData> readFirstDay(std::string_view page)
{
    const auto tables = split(before(before(page, nextDaysMarker), "<thead>"), "<table class=");
    if (tables.size() < 2)
        return Error{"the tide page has no table for its first day"};
    auto day = readDay(tables[1], "<tr");
    if (!day)
        return day;
    auto curve = readCurve(page, day->date);
    if (!curve)
        return curve.error();
    day->detailed = std::move(*curve);
    return day;
}

} // namespace

Result<TideWeek> parseTidePage(std::string_view page)
{
    auto firstDay = readFirstDay(page);
    if (!firstDay)
        return firstDay.error();
    TideWeek week;
    week.push_back(std::move(*firstDay));

    const auto sections = split(page, nextDaysMarker);
    auto tables = split(sections.size() > 1 ? sections[1] : "", "<thead>");
    // Piece 0 precedes the first table, so six following days need at least seven pieces.
    if (tables.size() <= followingDays)
        return Error{"the tide page lacks some of the following days"};
    // A page cut short, even inside its last day, may still hold every marker before it.
    const auto lastDay = static_cast<std::size_t>(tables[followingDays].data() - page.data());
    if (page.find(footerMarker, lastDay) == none)
        return Error{"the tide page ends before its footer"};
    tables[followingDays] = before(tables[followingDays], footerMarker);
    for (std::size_t index = 1; index < std::min(tables.size(), maxDays); ++index) {
        // An unreadable table fails the page when it is among the first six; a later one is left
        // out of the week.
        auto day = readDay(tables[index], "<tr>');");
        if (day)
            week.push_back(std::move(*day));
        else if (index <= followingDays)
            return day.error();
    }
    const auto hasTides = [](const DayData& day) { return !day.sortedPoints.empty(); };
    // The week holds at least seven days here, so the range after the first is not empty. A single
    // day without heights is accepted, but not a week in which all the following days lack them.
    if (std::none_of(week.begin() + 1, week.end(), hasTides))
        return Error{"the tide page gives no heights for its following days"};
    return week;
}

} // namespace nautelo
