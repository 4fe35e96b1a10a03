/*
 * Spreads the fixes of one receiver over many watchers. A derived class calls publish, which
 * clears the muted state and notifies the watchers, and each of them passes the fix on or holds it
 * back. The count of watchers decides when the receiver stops.
 */
#include "device/SharedPosition.h"

#include <memory>
#include <optional>

namespace nautelo {

/// Passes a fix on, then rests for its interval and keeps only the latest fix of that time.
class SharedPosition::Watcher {
public:
    Watcher(SharedPosition& owner, Clock::Duration interval, FixHandler handler)
        : m_clock(owner.m_clock)
        , m_interval(interval)
        , m_handler(std::move(handler))
        , m_fixes(owner.m_fixes.subscribe([this](GeoPoint fix) {
            m_latest = fix;
            deliver();
        }))
    {
    }

private:
    // With a 10 s interval above the default, fixes at 0, 4 and 8 s give calls at 0 and 10 s, the
    // second with the fix of 8 s. If none came during the rest, the next one passes at once.
    void deliver()
    {
        if (m_resting || !m_latest)
            return;
        if (m_interval > Position::defaultInterval) {
            m_resting = true;
            m_rest = m_clock.after(m_interval, [this] {
                m_resting = false;
                deliver();
            });
        }
        // On a copy: the handler may end this watch.
        FixHandler{m_handler}(*std::exchange(m_latest, std::nullopt));
    }

    Clock& m_clock;
    Clock::Duration m_interval;
    FixHandler m_handler;
    std::optional<GeoPoint> m_latest;
    bool m_resting = false;
    Subscription m_rest;
    // Declared last, so it is subscribed once the other members exist and dropped before they go.
    Subscription m_fixes;
};

SharedPosition::SharedPosition(Clock& clock)
    : m_clock(clock)
{
}

Subscription SharedPosition::onMutedChanged(std::function<void()> handler)
{
    return m_mutedChanged.subscribe(std::move(handler));
}

Subscription SharedPosition::watch(std::chrono::milliseconds interval, FixHandler handler)
{
    ++m_watchers;
    startReceiver();
    return Subscription(
        [this, watcher = std::make_shared<Watcher>(*this, interval, std::move(handler))]() mutable {
            watcher.reset();
            if (--m_watchers == 0)
                stopReceiver();
        });
}

void SharedPosition::publish(GeoPoint fix)
{
    // A fix shows that the receiver works, so listeners hear of that before the fix itself.
    setMuted(false);
    m_fixes.notify(fix);
}

void SharedPosition::setMuted(bool muted)
{
    if (std::exchange(m_muted, muted) != muted)
        m_mutedChanged.notify();
}

} // namespace nautelo
