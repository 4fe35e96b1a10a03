#pragma once

#include "platform/BackgroundFiles.h"
#include "platform/Clock.h"
#include "platform/Connectivity.h"
#include "platform/DebugOutput.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Launcher.h"
#include "platform/Permissions.h"
#include "platform/Position.h"
#include "platform/Store.h"

namespace nautelo {

/// Everything that the app asks of a device.
struct Platform {
    Clock& clock;
    DebugOutput& debug;
    Position& position;
    Permissions& permissions;
    Launcher& launcher;
    Http& http;
    Connectivity& connectivity;
    /// The app's read-only folder, which holds "assets" and "site".
    const Folder& package;
    Storage& storage;
    Stores& stores;
    BackgroundFiles& backgroundFiles;
};

} // namespace nautelo
