#pragma once

#include "platform/Platform.h"

namespace nautelo {

/// Asks for the permissions that the app lacks. An answer may come after the screen has changed.
class PermissionRequests {
public:
    explicit PermissionRequests(const Platform& platform);

    /// Storage first; location only once storage is granted.
    void checkPermissions();
    void requestGeolocationPermission();

private:
    const Platform& m_platform;
    Subscription m_storageRequest;
    Subscription m_locationRequest;
    bool m_askingLocation = false;
};

} // namespace nautelo
