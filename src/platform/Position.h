#pragma once

#include "common/GeoPoint.h"
#include "common/Subscription.h"

#include <chrono>
#include <functional>

namespace nautelo {

/// Where the device is. The receiver runs while anything watches.
class Position {
public:
    using FixHandler = std::function<void(GeoPoint)>;

    /// Asks for every fix, at the receiver's own pace.
    static constexpr std::chrono::milliseconds defaultInterval{0};

    virtual ~Position() = default;

    /// Whether the device has any means of finding its position.
    virtual bool isSupported() = 0;
    /// Whether location is refused or switched off.
    virtual bool isMuted() = 0;
    virtual Subscription onMutedChanged(std::function<void()> handler) = 0;

    /// Hands over the latest fix, at most once per interval and never inside this call.
    virtual Subscription watch(std::chrono::milliseconds interval, FixHandler handler) = 0;
};

} // namespace nautelo
