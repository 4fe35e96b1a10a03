#include "news/TableRefresh.h"

#include "common/Text.h"
#include "news/TableDocument.h"
#include "tides/TideTables.h"

namespace nautelo {
namespace {

constexpr std::string_view targetFile = storedTideTimesFile;

std::optional<std::string> valueOf(const Result<std::string>& result)
{
    return result ? std::optional(*result) : std::nullopt;
}

} // namespace

TableRefresh::TableRefresh(const Platform& platform, const Endpoints& endpoints)
    : m_platform(platform)
    , m_endpoints(endpoints)
{
}

Subscription TableRefresh::onReplaced(std::function<void()> handler)
{
    return m_replaced.subscribe(std::move(handler));
}

void TableRefresh::checking_Files()
{
    m_platform.debug.trace("CHECKING FILES");
    Request& request = m_oldest ? m_newest : m_oldest;
    if (m_platform.storage.exists(targetFile))
        return checkXMLVersion(request);
    m_platform.debug.trace("Local XML file does not exist.");
    downloadXML(request);
}

void TableRefresh::checkXMLVersion(Request& request)
{
    request = m_platform.http.get(m_endpoints.tideTimesTable(), [&](const HttpReply& reply) {
        request.reset();
        if (reply)
            compareVersions(request, *reply);
        else
            m_platform.debug.trace("XML loading error: " + reply.error().message);
    });
}

/// The stored copy is read only now, so that neither entering home nor being offline pays for it.
void TableRefresh::compareVersions(Request& request, std::string_view serverCopy)
{
    const auto current = storedVersion(serverCopy);
    if (!current)
        return store(serverCopy);

    auto served = announcedTableVersion(serverCopy);
    if (valueOf(served) != current)
        served = tableVersion(serverCopy);

    if (!served)
        m_platform.debug.trace("XML loading error: " + served.error().message);
    else if (*served == current)
        m_platform.debug.trace("XML file is up to date.");
    else
        downloadXML(request);
}

void TableRefresh::downloadXML(Request& request)
{
    m_platform.debug.trace("Downloading new XML file...");
    request = m_platform.http.get(m_endpoints.tideTimesTable(), [&](const HttpReply& reply) {
        request.reset();
        if (reply)
            store(*reply);
        else
            m_platform.debug.trace("XML download error: " + reply.error().message);
    });
}

void TableRefresh::store(std::string_view serverCopy)
{
    const auto table = storedTableForm(serverCopy);
    const Status written = table ? m_platform.storage.write(targetFile, *table) : table.error();
    if (!written)
        return m_platform.debug.trace("XML download error: " + written.error().message);

    m_knownFile = m_platform.storage.info(targetFile);
    m_knownVersion = valueOf(announcedTableVersion(*table));
    m_platform.debug.trace("New XML file downloaded and saved.");
    m_replaced.notify();
}

std::optional<std::string> TableRefresh::storedVersion(std::string_view serverCopy)
{
    if (const auto file = m_platform.storage.info(targetFile); file != m_knownFile) {
        const auto text = m_platform.storage.read(targetFile);
        if (!text)
            return std::nullopt;
        // A copy that matches the server's to the last byte needs no parse to prove it whole.
        const bool whole = trimmed(serverCopy).ends_with(*text);
        m_knownVersion = valueOf(whole ? announcedTableVersion(*text) : tableVersion(*text));
        m_knownFile = file;
    }
    return m_knownVersion;
}

} // namespace nautelo
