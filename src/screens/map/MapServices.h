#pragma once

#include "reserves/MapLog.h"
#include "reserves/MapSignIn.h"
#include "reserves/TileInstall.h"
#include "screens/ScreenContext.h"

#include <cmath>

namespace nautelo {

/// What outlives one visit to the map's screens.
struct MapServices {
    explicit MapServices(const ScreenContext& context)
        : log(context.platform.debug)
        , signIn(context.platform, context.endpoints)
        , tileMoves(finishTileMoves(context.platform))
    {
    }

    MapLog log;
    MapSignIn signIn;
    /// The last fix that the map had during this run.
    GeoPoint lastFix{NAN, NAN};
    Subscription tileMoves;
};

} // namespace nautelo
