#include "device/ConfigFile.h"

#include <QFileInfo>
#include <QSettings>

namespace nautelo {

Result<Config> readConfigFile(const QString& path)
{
    const auto failure = [&](const std::string& reason) {
        return Error{path.toStdString() + ": " + reason};
    };
    if (const QFileInfo file(path); !file.isFile() || !file.isReadable())
        return failure("cannot be read");

    const QSettings file(path, QSettings::IniFormat);
    const QStringList names = file.allKeys();
    if (file.status() != QSettings::NoError)
        return failure("a line is not a [section], a key = value or a ; comment");

    Config config;
    for (const QString& name : names) {
        // QSettings takes a value with commas for a list.
        const auto value = file.value(name).toStringList().join(',').toStdString();
        if (const auto status = config.set(name.toStdString(), value); !status)
            return failure(status.error().message);
    }
    return config;
}

} // namespace nautelo
