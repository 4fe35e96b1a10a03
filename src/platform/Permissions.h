#pragma once

#include "common/Subscription.h"

#include <functional>

namespace nautelo {

enum class Permission { Storage, Location };

/// What the user lets the app do. The device shows its own dialogs.
class Permissions {
public:
    virtual ~Permissions() = default;

    virtual bool isGranted(Permission permission) const = 0;
    virtual Subscription request(Permission permission,
                                 std::function<void(bool granted)> answer) = 0;
};

} // namespace nautelo
