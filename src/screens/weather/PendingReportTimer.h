#pragma once

#include "screens/ScreenContext.h"

namespace nautelo {

/// Opens the report screen, which sends a report that was kept for later. It does so once a run:
/// a report that still cannot be sent would otherwise keep the user from ever staying home.
class PendingReportTimer {
public:
    explicit PendingReportTimer(const ScreenContext& context);

    void startIfReportWaits();

private:
    void all_is_open();

    const ScreenContext& m_context;
    bool m_started = false;
    Subscription m_timer;
};

} // namespace nautelo
