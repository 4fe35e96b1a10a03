#pragma once

#include "common/Result.h"
#include "guides/Guide.h"
#include "platform/Files.h"

#include <string_view>

namespace nautelo {

/// Reads a guide written as assets/guides/README.md describes. The pages of `common` are the
/// passages that it may include. An error names the line or the control at fault.
Result<Guide> readGuide(std::string_view text, const Guide& common = {});

/// Reads the packaged guide of that name.
Result<Guide> loadGuide(const Folder& package, std::string_view name);

} // namespace nautelo
