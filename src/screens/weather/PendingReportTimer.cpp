#include "screens/weather/PendingReportTimer.h"

namespace nautelo {

PendingReportTimer::PendingReportTimer(const ScreenContext& context)
    : m_context(context)
{
}

void PendingReportTimer::startIfReportWaits()
{
    if (m_context.settings.isTrue(key::must_send_data) && !std::exchange(m_started, true))
        m_timer =
            m_context.platform.clock.after(std::chrono::seconds(1), [this] { all_is_open(); });
}

void PendingReportTimer::all_is_open()
{
    // A starfish report never takes the screen from someone who is raising the alarm.
    if (m_context.navigator.current() == ScreenId::Distress)
        m_started = false;
    else
        m_context.navigator.goTo(ScreenId::Report);
}

} // namespace nautelo
