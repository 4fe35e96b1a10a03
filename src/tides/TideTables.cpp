#include "tides/TideTables.h"

#include "tides/TideState.h"

namespace nautelo {

TideTables::TideTables(const Folder& package, const Folder& storage)
    : m_package(package)
    , m_storage(storage)
{
}

Result<DayTides> TideTables::computedTides(std::string_view port, Date day) const
{
    const auto tideData = m_package.read(localTideDataFile);
    const auto tides = tideData ? maree(*tideData, port, day) : tideData.error();
    if (!tides)
        return tides.error();
    return namedByHeight(*tides);
}

const DayTable& TideTables::sunTable()
{
    if (!m_sunTable) {
        auto text = m_package.read("assets/soleil.xml");
        auto table = text ? parseDayTable(std::move(*text)) : text.error();
        m_sunTable = table ? std::move(*table) : DayTable();
    }
    return *m_sunTable;
}

DayTable TideTables::tideTimes(std::string_view date, std::string_view city) const
{
    const auto readDay = [date](const Folder& folder, std::string_view path) {
        std::string excerpt;
        folder.peruse(path, [&](std::string_view table) { excerpt = excerptFor(table, date); });
        return parseDayTable(std::move(excerpt));
    };
    // A server's table may end earlier than the one that came with the app.
    auto table = readDay(m_storage, storedTideTimesFile);
    if (!table || !table->find(date, city))
        table = readDay(m_package, "assets/horaires3.xml");
    return table ? std::move(*table) : DayTable();
}

} // namespace nautelo
