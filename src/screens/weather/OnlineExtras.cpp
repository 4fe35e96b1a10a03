/*
 * Starts home's network work at each entry and passes on the news of a replaced tide table.
 * Weather, notices and bulletin alert belong to this object, while the table refresh and the
 * report timer live in `Services`, which must outlive it.
 */
#include "screens/weather/OnlineExtras.h"

#include "tides/Cities.h"

namespace nautelo {

OnlineExtras::Services::Services(const ScreenContext& context, const ReportSender& reports)
    : tableRefresh(context.platform, context.endpoints)
    , pendingReport(context, reports)
{
}

OnlineExtras::OnlineExtras(const ScreenContext& context, Services& services)
    : m_context(context)
    , m_services(services)
    , m_weatherLine(context)
    , m_notices(context)
    , m_bulletinAlert(context)
    , m_tableReplaced(services.tableRefresh.onReplaced([this] { onTableReplaced(); }))
{
}

void OnlineExtras::start()
{
    confirmInternet_connection();
    // These two are tried whatever the start-up probe found: the network may have come since.
    m_services.tableRefresh.checking_Files();
    m_bulletinAlert.fetch();
}

void OnlineExtras::followCity()
{
    // Only the weather line is asked again; notices and bulletin wait for the next `start`.
    if (m_context.shared.internetConnection)
        m_weatherLine.check_weather();
}

void OnlineExtras::confirmInternet_connection()
{
    m_context.platform.debug.trace("checking Internet connection");
    // The flag is the start-up probe's single answer, not a fresh test.
    if (!m_context.shared.internetConnection)
        return;
    m_context.platform.debug.trace("you've still got the net ! cool !");
    m_notices.checkingMessage();
    m_weatherLine.check_weather();
    m_notices.checkIfUpdateAvailable();
    m_services.pendingReport.startIfReportWaits();
}

void OnlineExtras::onTableReplaced()
{
    const City* city = findCity(m_context.settings.text(key::theCity));
    // A city that is unknown, or whose tides come from elsewhere, has nothing to redraw.
    if (city && city->board == City::Board::Table)
        emit tideTimesChanged();
    else
        m_context.platform.debug.trace("nothing to change because the XML is not used");
}

} // namespace nautelo
