/*
 * Asks for storage access first and for the location after it. A refused storage request ends the
 * chain, so the location is not asked for then.
 */
#include "screens/PermissionRequests.h"

namespace nautelo {

PermissionRequests::PermissionRequests(const Platform& platform)
    : m_platform(platform)
{
}

void PermissionRequests::checkPermissions()
{
    if (m_platform.permissions.isGranted(Permission::Storage))
        return requestGeolocationPermission();
    m_storageRequest = m_platform.permissions.request(Permission::Storage, [this](bool granted) {
        if (granted)
            requestGeolocationPermission();
        else
            m_platform.debug.trace("STORAGE NOT ALLOWED");
    });
}

void PermissionRequests::requestGeolocationPermission()
{
    if (m_askingLocation || m_platform.permissions.isGranted(Permission::Location)
        || !m_platform.position.isSupported())
        return;
    // Set before the request, so that even an answer given during the call clears it. While it is
    // set, a repeated check does not ask again; either answer clears it.
    m_askingLocation = true;
    m_locationRequest = m_platform.permissions.request(Permission::Location,
                                                       [this](bool) { m_askingLocation = false; });
}

} // namespace nautelo
