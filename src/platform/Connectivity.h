#pragma once

#include "common/Subscription.h"

#include <functional>

namespace nautelo {

/// Tells whether the network is up. No status is reported inside the call that asks for it.
class Connectivity {
public:
    using Handler = std::function<void(bool available)>;

    virtual ~Connectivity() = default;

    /// Reports the first status, then every change, until the handle is dropped.
    virtual Subscription monitor(Handler handler) = 0;
};

} // namespace nautelo
