#include "news/TableRefresh.h"

#include "common/Text.h"
#include "news/TableDocument.h"
#include "tides/TideTables.h"

#include <utility>

namespace nautelo {
namespace {

constexpr std::string_view targetFile = storedTideTimesFile;
/// What the server said of the stored copy, beside it, with the size and time of the file that
/// they belong to.
constexpr std::string_view validatorsFile = "horaires3.validators";

template <typename T>
std::optional<T> valueOf(const Result<T>& result)
{
    return result ? std::optional(*result) : std::nullopt;
}

/// One line each: the file's size, its time in milliseconds, the ETag and the Last-Modified.
std::string validatorsText(const Validators& validators, const FileInfo& table)
{
    return std::to_string(table.size) + '\n'
           + std::to_string(table.modified.time_since_epoch().count()) + '\n' + validators.etag
           + '\n' + validators.lastModified + '\n';
}

Validators validatorsFor(std::string_view text, const FileInfo& table)
{
    const auto lines = split(text, "\n");
    if (lines.size() != 5 || lines[0] != std::to_string(table.size)
        || lines[1] != std::to_string(table.modified.time_since_epoch().count()))
        return {};
    // They go out as headers, so they must pass what the reply's own did; if one fails, the file
    // is not to be trusted and the next request asks for the whole table.
    if (!sendable(lines[2]) || !sendable(lines[3]))
        return {};
    return {std::string(lines[2]), std::string(lines[3])};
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
    if (m_noRoom)
        return m_platform.debug.trace(
            "XML not checked: the last download found no room on the disk.");
    Request& request = m_oldest ? m_newest : m_oldest;
    if (!m_platform.storage.missing(targetFile))
        return checkXMLVersion(request);
    m_platform.debug.trace("Local XML file does not exist.");
    downloadXML(request);
}

/// A server that keeps validators answers for an unchanged table with a 304 and no body.
void TableRefresh::checkXMLVersion(Request& request)
{
    HttpRequest asked{.url = m_endpoints.tideTimesTable(),
                      .known = storedValidators(),
                      .maxReplyBytes = maxTableBytes};
    request = m_platform.http.fetch(std::move(asked), [&](Result<HttpUpdate> reply) {
        request.reset();
        if (!reply)
            m_platform.debug.trace("XML loading error: " + reply.error().message);
        else if (!reply->body)
            m_platform.debug.trace("XML file is up to date.");
        else
            compareVersions(*reply);
    });
}

/// The stored copy is read only now, so that neither entering home nor being offline pays for it.
/// A new version is taken from the reply in hand.
void TableRefresh::compareVersions(const HttpUpdate& reply)
{
    const std::string_view serverCopy = *reply.body;
    const auto current = storedVersion(serverCopy);
    if (!current)
        return store(reply);

    auto served = announcedTableVersion(serverCopy);
    if (valueOf(served) != current)
        served = tableVersion(serverCopy);

    if (!served) {
        m_platform.debug.trace("XML loading error: " + served.error().message);
    } else if (*served == current) {
        keepValidators(reply.validators);
        m_platform.debug.trace("XML file is up to date.");
    } else {
        store(reply);
    }
}

void TableRefresh::downloadXML(Request& request)
{
    m_platform.debug.trace("Downloading new XML file...");
    HttpRequest asked{.url = m_endpoints.tideTimesTable(), .maxReplyBytes = maxTableBytes};
    request = m_platform.http.fetch(std::move(asked), [&](Result<HttpUpdate> reply) {
        request.reset();
        if (reply)
            store(*reply);
        else
            m_platform.debug.trace("XML download error: " + reply.error().message);
    });
}

void TableRefresh::store(const HttpUpdate& reply)
{
    const auto table = reply.body ? storedTableForm(*reply.body) : Error{"no table"};
    // The validators stay while the table is written: they name the size and time of the copy
    // that they came with, so they do not pass for a new one, and a write that fails leaves the
    // old copy with its own.
    const Status written = table ? m_platform.storage.write(targetFile, *table) : table.error();
    if (!written) {
        m_platform.debug.trace("XML download error: " + written.error().message);
        if (written.error().noRoom)
            stopForWantOfRoom();
        return;
    }

    m_knownFile = valueOf(m_platform.storage.info(targetFile));
    m_knownVersion = valueOf(announcedTableVersion(*table));
    if (reply.validators.empty()) {
        if (const Status removed = m_platform.storage.remove(validatorsFile); !removed)
            m_platform.debug.trace("XML validators error: " + removed.error().message);
    }
    keepValidators(reply.validators);
    m_platform.debug.trace("New XML file downloaded and saved.");
    m_replaced.notify();
}

/// A refresh still under way would only download the table to throw it away, and so would a later
/// one in this run.
void TableRefresh::stopForWantOfRoom()
{
    m_noRoom = true;
    for (Request* other : {&m_oldest, &m_newest}) {
        if (std::exchange(*other, std::nullopt)) {
            m_platform.debug.trace(
                "XML download stopped: the last download found no room on the disk.");
        }
    }
}

std::optional<std::string> TableRefresh::storedVersion(std::string_view serverCopy)
{
    if (const auto file = valueOf(m_platform.storage.info(targetFile)); file != m_knownFile) {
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

Validators TableRefresh::storedValidators() const
{
    const auto table = m_platform.storage.info(targetFile);
    const auto text = m_platform.storage.read(validatorsFile);
    return table && text ? validatorsFor(*text, *table) : Validators();
}

/// For the stored copy as it was last read or written. A failure costs only a whole download.
void TableRefresh::keepValidators(const Validators& validators)
{
    if (validators.empty() || !m_knownFile || validators == storedValidators())
        return;
    const Status written =
        m_platform.storage.write(validatorsFile, validatorsText(validators, *m_knownFile));
    if (!written)
        m_platform.debug.trace("XML validators error: " + written.error().message);
}

} // namespace nautelo
