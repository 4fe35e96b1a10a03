#pragma once

#include "common/Result.h"
#include "guides/Guide.h"

#include <string_view>

namespace nautelo {

/// The fields between the bars of a line, without the white space around them.
std::vector<std::string> fieldsOf(std::string_view text);

/// Reads "name | target | image | caption | detail", of which the last three may be left out.
Result<GuideControl> readControl(std::string_view text);

} // namespace nautelo
