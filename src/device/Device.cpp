#include "device/Device.h"

#include <QCoreApplication>

namespace nautelo {

Device::Device(const Peripherals& peripherals, const Config& config, const QString& dataFolder)
    : m_http(peripherals.clock)
    , m_connectivity(m_http, peripherals.clock, config.probePage)
    , m_package(packageFolder())
    , m_storage(dataFolder)
    , m_stores(m_storage, peripherals.debug)
    , m_fileWorker(m_package, m_storage)
    , m_platform{.clock = peripherals.clock,
                 .debug = peripherals.debug,
                 .position = peripherals.position,
                 .permissions = peripherals.permissions,
                 .launcher = peripherals.launcher,
                 .http = m_http,
                 .connectivity = m_connectivity,
                 .package = m_package,
                 .storage = m_storage,
                 .stores = m_stores,
                 .backgroundFiles = m_fileWorker}
{
    // A write that was cut short leaves its copy, which nothing else would remove. The walk meets
    // every tile of the maps, so it is the file thread's; the copies that this run's own writes
    // make meanwhile bear this run's token, and it leaves them.
    m_cleanUp =
        m_fileWorker.removeUnfinishedCopies([&debug = peripherals.debug](const auto& removed) {
            for (const auto& path : removed)
                debug.trace("Removed " + path + ", left by a write cut short");
        });
}

QString packageFolder()
{
    return QCoreApplication::applicationDirPath() + "/../share/nautelo";
}

} // namespace nautelo
