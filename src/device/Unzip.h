#pragma once

#include "platform/BackgroundFiles.h"

#include <QString>

#include <atomic>

namespace nautelo {

/// Unpacks a zip file into a folder, both given by their full paths. Nothing is written before the
/// archive's whole table of contents has been found safe.
Status unzipFile(const QString& archive, const QString& folder, UnzipLimits limits,
                 const std::atomic<bool>& cancelled);

} // namespace nautelo
