#pragma once

#include "platform/Clock.h"

namespace nautelo {

/// The system's time, and timers on Qt's event loop.
class SystemClock final : public Clock {
public:
    Instant now() const override;
    std::chrono::seconds utcOffset() const override;
    Subscription after(Duration delay, Action action) override;
    Subscription every(Duration period, Action action) override;
};

} // namespace nautelo
