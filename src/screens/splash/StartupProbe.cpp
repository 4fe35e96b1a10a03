/*
 * Waits for the connectivity monitor's first answer, keeps it in the shared state and tells the
 * subscribers.
 */
#include "screens/splash/StartupProbe.h"

namespace nautelo {

StartupProbe::StartupProbe(const ScreenContext& context)
    : m_context(context)
    , m_monitor(
          context.platform.connectivity.monitor([this](bool available) { checkHTTP(available); }))
{
}

Subscription StartupProbe::onAnswer(std::function<void()> handler)
{
    return m_answered.subscribe(std::move(handler));
}

void StartupProbe::checkHTTP(bool available)
{
    // One answer is enough: with the monitor dropped, later network changes do not alter the
    // shared flag.
    m_monitor.reset();
    m_context.shared.internetConnection = available;
    m_context.platform.debug.trace(available ? "You've got Internet!"
                                             : "No internet connection found");
    // Set before notifying, because the splash's handler asks `hasAnswered` at once.
    m_dontWait = true;
    m_answered.notify();
}

} // namespace nautelo
