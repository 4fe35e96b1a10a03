#include "tides/TideTables.h"

#include "tides/TideState.h"

namespace nautelo {
namespace {

std::optional<DayTable> readTable(const Folder& folder, std::string_view path)
{
    auto text = folder.read(path);
    auto table = text ? parseDayTable(std::move(*text)) : text.error();
    return table ? std::optional(std::move(*table)) : std::nullopt;
}

} // namespace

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
    if (!m_sunTable)
        m_sunTable = readTable(m_package, "assets/soleil.xml").value_or(DayTable());
    return *m_sunTable;
}

const DayTable& TideTables::tideTimes()
{
    const auto storedFile = m_storage.info(storedTideTimesFile);
    if (!m_tideTimes || storedFile != m_storedFile) {
        m_storedFile = storedFile;
        m_tideTimes = readTable(m_storage, storedTideTimesFile);
        if (!m_tideTimes)
            m_tideTimes = readTable(m_package, "assets/horaires3.xml").value_or(DayTable());
    }
    return *m_tideTimes;
}

} // namespace nautelo
