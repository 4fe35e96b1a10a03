#pragma once

#include "platform/Clock.h"

#include <map>
#include <memory>

namespace nautelo::test {

/// A clock on Nouméa time that moves only when it is told to.
class ManualClock final : public Clock {
public:
    /// Monday 30 December 2024, 07:50.
    ManualClock();

    /// Sets the wall clock without running any timer.
    void set(Date date, TimeOfDay time);
    /// Lets time pass, running each timer as its moment comes.
    void advance(Duration duration);

    Instant now() const override { return m_start + m_elapsed; }
    std::chrono::seconds utcOffset() const override { return zone; }
    Subscription after(Duration delay, Action action) override;
    Subscription every(Duration period, Action action) override;

    /// A test may take the device abroad; `set` goes on taking Nouméa time.
    std::chrono::seconds zone = noumeaUtcOffset;

private:
    struct Timer {
        Action action;
        Duration period;
    };

    Subscription start(Duration delay, Timer timer);

    Instant m_start;
    Duration m_elapsed{};
    /// A timer lives as long as its handle.
    std::multimap<Duration, std::weak_ptr<Timer>> m_timers;
};

} // namespace nautelo::test
