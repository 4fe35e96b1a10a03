#pragma once

#include "common/GeoPoint.h"
#include "common/Url.h"

#include <optional>
#include <span>

namespace nautelo {

/// What the map page says by starting a navigation.
struct PageMessage {
    /// Unset when the page says that it has had no position yet.
    std::optional<bool> isUserIntersect;
    bool sendPositionToApp = false;
    bool removePosition = false;
    /// NaN for a coordinate that is absent or no number, 0 for an empty one.
    GeoPoint position;
};

/// Reads the variables that follow ".html?". Fails when they are no name=value pairs.
Result<PageMessage> readPageMessage(std::string_view address);

/// The script calls that the app makes into the map page.
namespace page_call {

inline constexpr std::string_view showGPSMuted = "javascript:showGPSMuted();";
inline constexpr std::string_view centerUserLocationToMap = "javascript:centerUserLocationToMap();";

std::string setGPSPosition(GeoPoint fix);
std::string onMapBtnClick(GeoPoint fix);
std::string createPositions(std::span<const GeoPoint> positions);
/// The same for iOS, where the list travels as a fragment of the page's own address.
std::string createPositionsByFragment(const Url& mapsURL, std::span<const GeoPoint> positions);

} // namespace page_call
} // namespace nautelo
