/*
 * Reads the whole file, has parseConfig turn its text into settings, and puts the path before the
 * message of either failure.
 */
#include "device/ConfigFile.h"

#include <QFile>

namespace nautelo {

Result<Config> readConfigFile(const QString& path)
{
    QFile file(path);
    auto config = file.open(QIODevice::ReadOnly) ? parseConfig(file.readAll().toStdString())
                                                 : Error{"cannot be read"};
    if (!config)
        return Error{path.toStdString() + ": " + config.error().message};
    return config;
}

} // namespace nautelo
