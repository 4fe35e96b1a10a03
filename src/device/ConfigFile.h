#pragma once

#include "settings/Config.h"

#include <QString>

namespace nautelo {

/// Reads an INI file over the defaults. The error is one line that names the file and the key.
Result<Config> readConfigFile(const QString& path);

} // namespace nautelo
