/*
 * Turns the XML text of a day table into rows and finds one by date and city. For a large table,
 * excerptFor can first cut the text down to the rows that mention a date, and parseDayTable reads
 * the shorter text in the same way.
 */
#include "tides/DayTable.h"

#include "common/Numbers.h"

#include <pugixml.hpp>

namespace nautelo {
namespace {

std::optional<Moon> readMoon(pugi::xml_node row)
{
    const auto percentage = parseNumber(row.child_value("moon"));
    if (!percentage || *percentage < 0 || *percentage > 100)
        return std::nullopt;
    return Moon{*percentage, parseInteger(row.child_value("statut")) == 1};
}

DayRow readRow(pugi::xml_node row)
{
    const auto text = [row](const char* name) { return row.child_value(name); };
    return {.date = text("date"),
            .city = text("city"),
            .haute = {text("haute"), text("metreH")},
            .basse = {text("basse"), text("metreB")},
            .haute2 = {text("haute2"), text("metreH2")},
            .basse2 = {text("basse2"), text("metreB2")},
            .lever = text("lever"),
            .coucher = text("coucher"),
            .moon = readMoon(row)};
}

} // namespace

const DayRow* DayTable::find(std::string_view date, std::string_view city) const
{
    // Walking backwards makes the later of two duplicate rows win. The pointer aims into rows, so
    // it dangles once the vector reallocates or is destroyed.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (row->date == date && row->city == city)
            return &*row;
    }
    return nullptr;
}

Result<DayTable> parseDayTable(std::string text)
{
    constexpr auto options =
        pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_embed_pcdata;
    pugi::xml_document document;
    // Parsing in place writes into text and leaves the nodes pointing there, so text must outlive
    // document; readRow copies what it takes into strings.
    const bool parsed = document.load_buffer_inplace(text.data(), text.size(), options);
    const auto root = document.child("data-set");
    if (!parsed || !root)
        return Error{"not a table of days"};

    DayTable table{root.attribute("version").value()};
    for (const auto row : root.children("row")) {
        if (*row.child_value("date"))
            table.rows.push_back(readRow(row));
    }
    return table;
}

std::string excerptFor(std::string_view table, std::string_view date)
{
    constexpr auto npos = std::string_view::npos;
    constexpr std::string_view opening = "<row";
    constexpr std::string_view closing = "</row>";
    const auto first = table.find(opening);
    const auto last = table.rfind(closing);
    // Without an opening tag, first is npos, which exceeds any real last, so that case also
    // returns the text uncut.
    if (last == npos || first > last)
        return std::string(table);

    std::string excerpt(table.substr(0, first));
    auto rows = table.substr(first, last + closing.size() - first);
    // Each mention is widened to its row and the search resumes after that row, so a row naming
    // the date twice is copied once.
    for (auto at = rows.find(date); at != npos && !rows.empty(); at = rows.find(date)) {
        const auto start = rows.rfind(opening, at);
        const auto end =
            std::min(rows.find(closing, at), rows.size() - closing.size()) + closing.size();
        if (start != npos)
            excerpt += rows.substr(start, end - start);
        rows.remove_prefix(end);
    }
    return excerpt.append(table.substr(last + closing.size()));
}

} // namespace nautelo
