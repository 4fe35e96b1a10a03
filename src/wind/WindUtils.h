#pragma once

#include "common/Calendar.h"

#include <optional>
#include <string_view>

namespace nautelo::WindUtils {

/// Metres per second in knots, to two decimals.
double meters2knots(double speed);

/// One of the sixteen compass points; "N" for anything that is no direction.
std::string_view degree2Compass(double degrees);

/// Unset for a timestamp that is no date.
std::optional<LocalTime> unixTime2Date(double seconds, std::chrono::seconds utcOffset);

/// "Mon Dec 30 2024", or "Invalid Date".
std::string dateText(const std::optional<LocalTime>& time);

} // namespace nautelo::WindUtils
