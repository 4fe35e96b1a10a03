#pragma once

#include "platform/Platform.h"
#include "settings/Endpoints.h"

namespace nautelo {

/// Stores the answer to whether the position may be shared, and saves it at once.
void setSharingConsent(Store& settings, bool consent);

/// Tells the maker's map server where the user is, one report at a time.
class MapSignIn {
public:
    MapSignIn(const Platform& platform, const Endpoints& endpoints);

    /// A position that comes while a report is unanswered is dropped.
    void updateMapServer(GeoPoint position);

private:
    const Platform& m_platform;
    const Endpoints& m_endpoints;
    bool m_isMapServerAvailable = true;
    Subscription m_request;
};

} // namespace nautelo
