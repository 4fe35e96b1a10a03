/*
 * Stores the sharing consent, and sends position reports by HTTP GET, with a flag that lets the
 * next report out only once the last has been answered.
 */
#include "reserves/MapSignIn.h"

#include "common/Numbers.h"

#include <tuple>

namespace nautelo {
namespace {

constexpr auto appMapId = "12";

} // namespace

void setSharingConsent(Store& settings, bool consent)
{
    settings.set(key::isSendGPSInfoToServer, consent);
    std::ignore = settings.save();
}

MapSignIn::MapSignIn(const Platform& platform, const Endpoints& endpoints)
    : m_platform(platform)
    , m_endpoints(endpoints)
{
}

void MapSignIn::updateMapServer(GeoPoint position)
{
    // Tests and clears the flag in one step; a call that finds it cleared leaves it so and sends
    // nothing.
    if (!std::exchange(m_isMapServerAvailable, false))
        return m_platform.debug.trace("Map Server is not available and is currently in progress.");

    const auto query = encodeVariables({
        {"t", std::to_string(m_platform.clock.now().time_since_epoch().count())},
        {"guid", appMapId},
        {"lat", fixedDecimal(position.latitude, 6)},
        {"lng", fixedDecimal(position.longitude, 6)},
        {"isConnected", "true"},
    });
    m_request = m_platform.http.get(m_endpoints.mapSignIn(query), [this](const HttpReply& reply) {
        // Set for a failed reply too, or one lost connection would block reports for the rest of
        // this object's life.
        m_isMapServerAvailable = true;
        if (!reply)
            m_platform.debug.trace("Error connecting to Map Server");
    });
}

} // namespace nautelo
