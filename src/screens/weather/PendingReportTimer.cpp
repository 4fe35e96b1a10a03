#include "screens/weather/PendingReportTimer.h"

namespace nautelo {

PendingReportTimer::PendingReportTimer(const ScreenContext& context, const ReportSender& reports)
    : m_context(context)
    , m_reports(reports)
{
}

void PendingReportTimer::startIfReportWaits()
{
    if (m_reports.waitsForRetry())
        m_timer =
            m_context.platform.clock.after(std::chrono::seconds(1), [this] { all_is_open(); });
}

void PendingReportTimer::all_is_open()
{
    // A starfish report never takes the screen from someone who is raising the alarm, and a report
    // may have gone out, or failed, in the second since.
    if (m_context.navigator.current() != ScreenId::Distress && m_reports.waitsForRetry())
        m_context.navigator.goTo(ScreenId::Report);
}

} // namespace nautelo
