/*
 * Writes the tide service's script for a week by computing the tides from harmonic constants. Each
 * piece of markup goes through one helper that wraps it in a document.write call, and the tables
 * find high and low water by looking for the minutes where the height turns. The pages are built
 * when they are requested, from constants parsed when the handlers are set up.
 */
#include "support/services/TideService.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "tides/Cities.h"
#include "tides/DayText.h"
#include "tides/HarmonicDay.h"

namespace nautelo::test {
namespace {

constexpr int minutesPerDay = 1440;

std::string line(const std::string& html)
{
    // The text lands inside a single-quoted JavaScript string, so an apostrophe in it would end
    // that string without its backslash.
    return "ifrm.document.write('" + replaceAll(replaceAll(html, "\"", "\\\""), "'", "\\'")
           + "');\r\n";
}

std::string row(const std::vector<std::string>& cells)
{
    std::string text = line("        <tr>");
    for (const auto& cell : cells)
        text += line("          <td>" + cell + "</td>");
    return text + line("        </tr>");
}

double metresAt(const HarmonicDay& day, int minute)
{
    // The calculator takes hours, so minute 90 is passed as 1.5; its result is divided by 1000 to
    // give metres.
    return day.calc_hauteur(minute / 60.0) / 1000;
}

/// Four rows in time order, whichever water comes first; a day of three tides ends on dashes.
std::string tideRows(const HarmonicConstants& port, Date date)
{
    const HarmonicDay yesterday(port, addDays(date, -1));
    const HarmonicDay day(port, date);
    const auto risesAfter = [&](int minute) {
        // Minute -1 is 23:59 of the day before, read from that day's own calculation. At 1439 the
        // next minute is read as hour 24 of the same day, so the following day is not needed.
        const HarmonicDay& source = minute < 0 ? yesterday : day;
        minute = (minute + minutesPerDay) % minutesPerDay;
        return metresAt(source, minute + 1) > metresAt(source, minute);
    };
    std::string rows;
    int count = 0;
    for (int minute = 0; minute < minutesPerDay; ++minute) {
        // A turn is a minute whose next step goes the other way from the step before it; where the
        // water starts to rise, it was low.
        if (risesAfter(minute) == risesAfter(minute - 1))
            continue;
        rows += row({risesAfter(minute) ? "LW" : "HW", clockText(TimeOfDay(minute)),
                     fixedDecimal(metresAt(day, minute), 2), "---"});
        ++count;
    }
    for (; count < 4; ++count)
        rows += row({"--", "--:--", "---", "---"});
    return rows;
}

std::string table(const HarmonicConstants& port, Date date, bool withHead)
{
    return line(R"(      <table class="tides">)") + (withHead ? line("        <thead>") : "")
           + line("        <tr>") + line(R"(          <th colspan="4">)" + keyDate(date) + "</th>")
           + line("        </tr>") + line("        <tr>")
           + line("          <th></th><th>Time</th><th>Height</th><th>Coefficient</th>")
           + line("        </tr>") + (withHead ? line("        </thead>") : "")
           + tideRows(port, date) + line("      </table>");
}

std::string curve(const HarmonicDay& day)
{
    std::vector<std::string> points;
    for (int minute = 0; minute < minutesPerDay; minute += 5) {
        points.push_back("['" + clockText(TimeOfDay(minute)) + ":00',"
                         + fixedDecimal(metresAt(day, minute), 2) + ']');
    }
    return line("        var data = [" + join(points, ",") + "];");
}

} // namespace

std::string tidePage(const HarmonicConstants& port, Date firstDay)
{
    std::string page = "var ifrm = document.createElement('iframe');\r\n" + line("<html><body>")
                       + line("<script>") + curve(HarmonicDay(port, firstDay)) + line("</script>")
                       + table(port, firstDay, false) + line("    <h2>Next days</h2>");
    // With the first table this makes seven days, and only these later ones have a thead.
    for (int day = 1; day < 7; ++day)
        page += table(port, addDays(firstDay, day), true);
    // The footer has a row too, which a reader must not take for a tide.
    return page + line(R"(    <div id="footer">)") + row({"", "12:00", "9.99", ""})
           + line("</div></body></html>");
}

void serveTides(LoopbackServer& server, const std::string& tideData, Date firstDay)
{
    for (const City& city : cities()) {
        const auto port = parseXmlData(tideData, city.label);
        if (!port || city.portCode.empty())
            continue;
        // The lambda keeps its own copy of the constants, since the parsed ones go at the end of
        // each turn of the loop.
        server.handle(tidePagePath + std::string(city.portCode),
                      [port = *port, firstDay](const Request&) {
                          return Response{.body = tidePage(port, firstDay),
                                          .contentType = "application/javascript"};
                      });
    }
}

} // namespace nautelo::test
