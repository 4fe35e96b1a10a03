/*
 * Builds each table as an XML document in memory and saves it as the last step, so a port that
 * fails on the way leaves the earlier file untouched. The sun table has one row a day for a single
 * place. The tide table goes port by port, joins the computed tides to the sun and moon at that
 * port, and writes each row twice. Nodes are light handles into the document, so the helpers take
 * them by value and still change it. Elements stand in the order of the calls.
 */
#include "TableWriter.h"

#include "Ephemeris.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "tides/Cities.h"
#include "tides/DayText.h"
#include "tides/TideRun.h"

#include <pugixml.hpp>

#include <cmath>

namespace nautelo {
namespace {

constexpr GeoPoint noumea{-22.276, 166.45};

/// "22 17 S" in decimal degrees.
std::optional<double> parseAngle(std::string_view text)
{
    const auto words = split(text, " ");
    if (words.size() != 3)
        return std::nullopt;
    const auto degrees = parseNumber(words[0]);
    const auto minutes = parseNumber(words[1]);
    if (!degrees || !minutes)
        return std::nullopt;
    // "22 17 S" gives 22 + 17 / 60 = 22.283, made negative for the south; "166 27 E" gives 166.45.
    return (*degrees + *minutes / 60) * (words[2] == "S" || words[2] == "W" ? -1 : 1);
}

void add(pugi::xml_node row, const char* name, std::string_view text)
{
    // The size is passed along because a string view need not end in a null character.
    row.append_child(name).text().set(text.data(), text.size());
}

void addSunAndMoon(pugi::xml_node row, GeoPoint place, Date day)
{
    const auto [sunrise, sunset] = daylight(place, day);
    const Moon moon = moonAtNoon(day);
    add(row, "lever", clockText(sunrise, 'h'));
    add(row, "coucher", clockText(sunset, 'h'));
    // Rounded to one decimal: 48.27 becomes 482.7, then 483, then 48.3.
    add(row, "moon", shortestDecimal(std::round(moon.percentage * 10) / 10));
    add(row, "statut", moon.waning ? "1" : "0");
}

/// The table's first pair is the later one of the day; a lone high or low water goes there too.
void addTides(pugi::xml_node row, std::span<const Extreme> tides)
{
    struct Slot {
        const char* time;
        const char* height;
        Extreme::Kind kind;
        int fromLast;
    };
    using enum Extreme::Kind;
    // Each slot walks the day backwards and counts only tides of its own kind. With high waters at
    // 3:10 and 15:30, "haute" takes 15:30 and "haute2" takes 3:10. A slot without a tide adds no
    // elements.
    for (const Slot& slot :
         {Slot{"haute", "metreH", High, 0}, Slot{"basse", "metreB", Low, 0},
          Slot{"haute2", "metreH2", High, 1}, Slot{"basse2", "metreB2", Low, 1}}) {
        int later = 0;
        for (auto tide = tides.rbegin(); tide != tides.rend(); ++tide) {
            if (tide->kind == slot.kind && later++ == slot.fromLast) {
                add(row, slot.time, clockText(tide->point.time, 'h'));
                add(row, slot.height, replaceAll(fixedDecimal(tide->point.metres, 2), ".", ","));
            }
        }
    }
}

pugi::xml_node startTable(pugi::xml_document& document, const char* version)
{
    auto root = document.append_child("data-set");
    root.append_attribute("version") = version;
    root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
    return root;
}

Status save(const pugi::xml_document& document, const std::filesystem::path& file)
{
    if (!document.save_file(file.c_str(), "  "))
        return Error{"cannot write " + file.string()};
    return Done{};
}

} // namespace

Status writeSunTable(const std::filesystem::path& file, Date last)
{
    pugi::xml_document document;
    auto root = startTable(document, "1.4");
    // The last day is included. If it lies before 2025, the table has a root and no rows.
    for (Date day = makeDate(2025, 1, 1); day <= last; day = addDays(day, 1)) {
        const auto row = root.append_child("row");
        add(row, "date", keyDate(day));
        addSunAndMoon(row, noumea, day);
    }
    return save(document, file);
}

Status writeTideTimes(const std::filesystem::path& file, std::string_view tideData, Date last)
{
    pugi::xml_document document;
    auto root = startTable(document, "4.5");
    for (const City& city : cities()) {
        if (city.board != City::Board::Table)
            continue;
        const auto port = parseXmlData(tideData, city.label);
        // An unknown port and a failed run end up as the same kind of error, so one test covers
        // both. The first failure stops the whole table.
        const auto run = port ? tideRun(*port, makeDate(2024, 12, 30), last) : port.error();
        if (!run)
            return run.error();
        const auto latitude = parseAngle(port->la);
        const auto longitude = parseAngle(port->lo);
        if (!latitude || !longitude)
            return Error{"no position for " + std::string(city.label)};

        for (const auto& [day, tides] : *run) {
            const auto row = root.append_child("row");
            add(row, "date", calendarText(day));
            add(row, "city", city.label);
            addTides(row, tides);
            addSunAndMoon(row, {*latitude, *longitude}, day);
            // The copy must come last, when the row is complete. It follows its original and
            // differs from it only in the form of the date.
            root.append_copy(row).child("date").text() = keyDate(day).c_str();
        }
    }
    return save(document, file);
}

} // namespace nautelo
