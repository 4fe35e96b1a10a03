#pragma once

#include "common/Signal.h"
#include "platform/Clock.h"
#include "platform/Position.h"

namespace nautelo {

/// Shares one receiver between any number of watchers, each at its own pace.
class SharedPosition : public Position {
public:
    explicit SharedPosition(Clock& clock);

    bool isMuted() override { return m_muted; }
    Subscription onMutedChanged(std::function<void()> handler) override;
    Subscription watch(std::chrono::milliseconds interval, FixHandler handler) override;

protected:
    /// Called for each new watcher, which wants a fix soon even if the device is not moving.
    virtual void startReceiver() = 0;
    /// Called when the last watcher has gone.
    virtual void stopReceiver() = 0;

    void publish(GeoPoint fix);
    void setMuted(bool muted);

private:
    class Watcher;

    Clock& m_clock;
    Signal<GeoPoint> m_fixes;
    Signal<> m_mutedChanged;
    int m_watchers = 0;
    bool m_muted = false;
};

} // namespace nautelo
