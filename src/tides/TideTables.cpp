/*
 * Gets tide and sun data from packaged files, the app's storage and a server, and hands out parsed
 * tables. The packaged sun table is parsed once and held, while computed tides and tide times are
 * read again at each call. The server's sun table is held beside its validators, which go out with
 * the next request so that an unchanged table need not be sent again.
 */
#include "tides/TideTables.h"

#include "tides/TideState.h"

namespace nautelo {
namespace {

/// The sun table has some 420 kB for eight years; this leaves room for forty.
constexpr std::int64_t maxSunTableBytes = 2 << 20;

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
    // A failed read is held as an empty table, so the file is not tried again.
    if (!m_sunTable) {
        auto text = m_package.read("assets/soleil.xml");
        auto table = text ? parseDayTable(std::move(*text)) : text.error();
        m_sunTable = table ? std::move(*table) : DayTable();
    }
    return *m_sunTable;
}

Subscription TideTables::serverSunTable(Http& http, Url address,
                                        std::function<void(const DayTable&)> handler)
{
    HttpRequest request{.url = std::move(address),
                        .known = m_serverSunTableValidators,
                        .maxReplyBytes = maxSunTableBytes};
    // The reply is stored in this object, so the object must still exist when it arrives.
    return http.fetch(std::move(request),
                      [this, handler = std::move(handler)](Result<HttpUpdate> reply) {
                          if (reply && keepServerSunTable(std::move(*reply)))
                              handler(m_serverSunTable);
                      });
}

/// A 304 keeps the copy in hand. False when the reply is not a table.
bool TideTables::keepServerSunTable(HttpUpdate reply)
{
    if (!reply.body)
        return true;
    auto table = parseDayTable(std::move(*reply.body));
    if (!table)
        return false;
    // Table and validators change together, and only after a successful parse; otherwise a later
    // 304 would vouch for a table that is not the one held.
    m_serverSunTable = std::move(*table);
    m_serverSunTableValidators = std::move(reply.validators);
    return true;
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
    // The packaged table is returned even when it has no row for the date and city.
    return table ? std::move(*table) : DayTable();
}

} // namespace nautelo
