/*
 * Keeps time as a start instant plus an elapsed span, and runs due timers on the caller's thread
 * as that span grows. Timers are keyed by elapsed time, so setting the wall clock moves none of
 * them.
 */
#include "support/ManualClock.h"

namespace nautelo::test {

using namespace std::chrono_literals;

ManualClock::ManualClock()
{
    set(makeDate(2024, 12, 30), 7h + 50min);
}

void ManualClock::set(Date date, TimeOfDay time)
{
    // With 10 minutes elapsed, setting 08:00 puts the start at 07:50, and now() reads 08:00.
    m_start = std::chrono::sys_days(date) + time - utcOffset() - m_elapsed;
}

void ManualClock::advance(Duration duration)
{
    const Duration end = m_elapsed + duration;
    while (!m_timers.empty() && m_timers.begin()->first <= end) {
        const auto due = m_timers.extract(m_timers.begin());
        m_elapsed = due.key();
        if (const auto timer = due.mapped().lock()) {
            // Queued again before the action runs, so dropping the handle inside the action
            // cancels the next round.
            if (timer->period > 0ms)
                m_timers.emplace(m_elapsed + timer->period, timer);
            timer->action();
        }
    }
    m_elapsed = end;
}

Subscription ManualClock::after(Duration delay, Action action)
{
    return start(delay, {std::move(action), 0ms});
}

Subscription ManualClock::every(Duration period, Action action)
{
    return start(period, {std::move(action), period});
}

Subscription ManualClock::start(Duration delay, Timer timer)
{
    auto owned = std::make_shared<Timer>(std::move(timer));
    m_timers.emplace(m_elapsed + delay, owned);
    return Subscription([owned]() mutable { owned.reset(); });
}

} // namespace nautelo::test
