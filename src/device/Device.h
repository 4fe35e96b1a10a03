#pragma once

#include "device/DiskFolder.h"
#include "device/FileWorker.h"
#include "device/JsonStores.h"
#include "device/NetworkHttp.h"
#include "device/ProbeConnectivity.h"
#include "platform/Platform.h"
#include "settings/Config.h"

namespace nautelo {

/// The parts of a device that a test has to stand in for.
struct Peripherals {
    Clock& clock;
    DebugOutput& debug;
    Position& position;
    Permissions& permissions;
    Launcher& launcher;
};

/// Adds the network, the files and the stores to the peripherals, which makes a whole platform.
class Device {
public:
    Device(const Peripherals& peripherals, const Config& config, const QString& dataFolder);

    const Platform& platform() const { return m_platform; }

private:
    NetworkHttp m_http;
    ProbeConnectivity m_connectivity;
    DiskFolder m_package;
    DiskFolder m_storage;
    JsonStores m_stores;
    FileWorker m_fileWorker;
    /// After the file worker, so that the walk is told to stop before the worker waits for it.
    Subscription m_cleanUp;
    Platform m_platform;
};

/// The app's read-only folder, found from the place of the running program.
QString packageFolder();

} // namespace nautelo
