#pragma once

#include "common/Result.h"
#include "engine/Value.h"

namespace nautelo {

/// The JSON value that the text starts with, members in their order. What follows it is ignored.
Result<Value> leadingJsonValue(std::string_view text);

} // namespace nautelo
