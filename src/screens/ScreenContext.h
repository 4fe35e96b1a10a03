#pragma once

#include "platform/Platform.h"
#include "screens/Navigator.h"
#include "screens/SharedState.h"
#include "settings/Endpoints.h"

namespace nautelo {

/// What every screen and panel is given. Those that need a service as well take it separately.
struct ScreenContext {
    Navigator& navigator;
    const Platform& platform;
    const Config& config;
    const Endpoints& endpoints;
    Store& settings;
    SharedState& shared;
};

} // namespace nautelo
