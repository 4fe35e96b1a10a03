#pragma once

#include "common/Calendar.h"
#include "common/Subscription.h"

#include <chrono>
#include <functional>

namespace nautelo {

/// The device's clock and its timers.
class Clock {
public:
    using Duration = std::chrono::milliseconds;
    using Action = std::function<void()>;

    virtual ~Clock() = default;

    virtual Instant now() const = 0;
    /// The offset of the device's time zone at this moment.
    virtual std::chrono::seconds utcOffset() const = 0;
    LocalTime local() const { return localTime(now(), utcOffset()); }

    /// Runs the action once, never inside this call.
    virtual Subscription after(Duration delay, Action action) = 0;
    virtual Subscription every(Duration period, Action action) = 0;
};

} // namespace nautelo
