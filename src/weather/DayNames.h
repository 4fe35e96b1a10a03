#pragma once

#include "common/Calendar.h"

namespace nautelo {

/// The weekday in French: "mardi".
std::string dayName(Date date);
/// The same with a capital: "Mardi".
std::string dayHeading(Date date);

} // namespace nautelo
