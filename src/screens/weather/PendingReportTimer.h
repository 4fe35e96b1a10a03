#pragma once

#include "reports/ReportSender.h"
#include "screens/ScreenContext.h"

namespace nautelo {

/// Opens the report screen, which sends a report that was kept for later while offline. It never
/// does so while no service is set, nor for a report whose send is under way or has failed in this
/// run: one that still cannot go would otherwise keep the user from ever staying home.
class PendingReportTimer {
public:
    PendingReportTimer(const ScreenContext& context, const ReportSender& reports);

    void startIfReportWaits();

private:
    void all_is_open();

    const ScreenContext& m_context;
    const ReportSender& m_reports;
    Subscription m_timer;
};

} // namespace nautelo
