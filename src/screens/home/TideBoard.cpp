/*
 * Fills the board for the city and day that the settings hold, by one of two routes: a table port
 * reads a ready row, while another city has its turning points computed. Both routes start with
 * clear() and emit changed at the end, so that the view gets the finished board. The settings are
 * shared state: the day is rewritten there in key form, and the status line is stored beside it.
 * On the computed route, a server sun table may later correct the sun and moon.
 */
#include "screens/home/TideBoard.h"

#include "common/Numbers.h"
#include "screens/QtText.h"
#include "tides/Cities.h"
#include "tides/DayText.h"
#include "tides/TideState.h"

namespace nautelo {
namespace {

// A turning point's time counts from the start of the shown day and can reach past it.
constexpr std::chrono::hours midnight{24};

QString orDash(const std::string& text, const char* unit = "")
{
    // The unit joins only a text that exists, so a missing height shows as a bare dash and not as
    // "-m".
    return text.empty() ? "-" : qt(text + unit);
}

TideRow tableRow(const DayRow::Tide& tide)
{
    return {orDash(tide.time), orDash(tide.height, "m")};
}

TideRow computedRow(const TurningPoint& point, const TideState& state)
{
    // A point at 24 h 40 min leaves 40 minutes for the clock and is marked as the next day's; one
    // at exactly 24 h leaves zero and is marked too.
    return {.time = qt(clockText(point.time % midnight)),
            .height = qt(shortestDecimal(point.metres) + 'm'),
            .nextDay = point.time >= midnight,
            .highlighted = point.time == state.highlighted};
}

} // namespace

TideBoard::TideBoard(const ScreenContext& context, TideTables& tables)
    : m_context(context)
    , m_tables(tables)
{
}

void TideBoard::fill()
{
    if (isTablePort())
        Search_tides_in_xml();
    else
        Calculate_tides();
}

void TideBoard::checkWithCalendar()
{
    const auto picked = m_context.platform.stores.open(calendarStoreName).text(key::theDateCal);
    m_context.settings.set(key::theDate, picked);
    if (isTablePort())
        return showTableRow(picked);
    // Calculate_tides takes its prompt from the settings before it converts, so converting here
    // first makes the prompt show the key form.
    convertTheDate();
    Calculate_tides();
}

void TideBoard::Calculate_tides()
{
    clear();
    m_datePrompt = qt(m_context.settings.text(key::theDate));
    if (const auto day = convertTheDate()) {
        // A failed computation leaves the tides as dashes, yet the sun and moon are still looked
        // up. A day that cannot be parsed leaves all of them blank.
        const auto tides = m_tables.computedTides(m_context.settings.text(key::theCity), *day);
        if (tides)
            showComputedTides(*tides, *day);
        else
            m_context.platform.debug.trace("ioError: " + tides.error().message);
        search_lever_coucher_sun(keyDate(*day));
    }
    emit changed();
}

void TideBoard::Search_tides_in_xml()
{
    // The result travels through the settings: the next line reads the key form, or the old text
    // if it could not be parsed.
    convertTheDate();
    showTableRow(m_context.settings.text(key::theDate));
}

void TideBoard::setTitle(const QString& title)
{
    // The stored tide status stays as it was; only the shown line changes.
    m_title = title;
    emit changed();
}

QString TideBoard::moonPercentage() const
{
    return m_moon ? qt(shortestDecimal(m_moon->percentage) + '%') : "-";
}

double TideBoard::moonOffset() const
{
    return GenerateMoonPhase(m_moon.value_or(Moon()));
}

bool TideBoard::isTablePort() const
{
    // A city that is not found counts as a computed port.
    const City* city = findCity(m_context.settings.text(key::theCity));
    return city && city->board == City::Board::Table;
}

void TideBoard::clear()
{
    // Dropped first, so that an answer for the earlier day does not land on the new board.
    m_sunTableRequest.reset();
    m_firstHigh = m_secondHigh = m_firstLow = m_secondLow = {};
    m_sunrise = m_sunset = "-";
    m_moon.reset();
    setTideStatus({});
    const City* city = findCity(m_context.settings.text(key::theCity));
    m_roughTimes = city && city->roughTimes;
}

/// Rewrites the stored day as a key date.
std::optional<Date> TideBoard::convertTheDate()
{
    const auto day = parseDayText(m_context.settings.text(key::theDate));
    if (day)
        m_context.settings.set(key::theDate, keyDate(*day));
    return day;
}

void TideBoard::showTableRow(const std::string& dateText)
{
    clear();
    m_datePrompt = qt(dateText);
    const std::string city = m_context.settings.text(key::theCity);
    const DayTable table = m_tables.tideTimes(dateText, city);
    // The row is a pointer, so the table stays in a local until showSunAndMoon has read it.
    const auto* row = table.find(dateText, city);
    if (row) {
        m_firstHigh = tableRow(row->haute);
        m_secondHigh = tableRow(row->haute2);
        m_firstLow = tableRow(row->basse);
        m_secondLow = tableRow(row->basse2);
    }
    showSunAndMoon(row);
    emit changed();
}

void TideBoard::showComputedTides(const DayTides& tides, Date day)
{
    const LocalTime now = m_context.platform.clock.local();
    // The clock tells what the water does today only: another day's water did or will do otherwise.
    const TideState state = day == now.date ? tideState(inTimeOrder(tides), now.time) : TideState();
    m_firstHigh = computedRow(tides.haute1, state);
    m_secondHigh = computedRow(tides.haute2, state);
    m_firstLow = computedRow(tides.basse1, state);
    m_secondLow = computedRow(tides.basse2, state);
    setTideStatus(state.line);
}

/// Shows the packaged sun table's row, then the server's if that table is of another version.
void TideBoard::search_lever_coucher_sun(const std::string& dateKey)
{
    showSunAndMoon(m_tables.sunTable().find(dateKey));
    m_sunTableRequest =
        m_tables.serverSunTable(m_context.platform.http, m_context.endpoints.sunTable(),
                                [this, dateKey](const DayTable& table) {
                                    if (table.version == m_tables.sunTable().version)
                                        return;
                                    // A null row changes nothing, so the packaged figures remain
                                    // when the server's table lacks the day.
                                    showSunAndMoon(table.find(dateKey));
                                    emit changed();
                                });
}

void TideBoard::showSunAndMoon(const DayRow* row)
{
    if (!row)
        return;
    m_sunrise = orDash(row->lever);
    m_sunset = orDash(row->coucher);
    m_moon = row->moon;
}

void TideBoard::setTideStatus(std::string_view line)
{
    m_title = qt(line);
    m_context.settings.set(key::tideStatus, std::string(line));
}

} // namespace nautelo
