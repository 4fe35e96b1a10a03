#pragma once

#include "common/Calendar.h"
#include "settings/Settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace nautelo {

// The three forms in which a day is written in the settings and in the tables.

/// The day picker's form: "lundi 05 mai 2025", "monday 05 may 2025".
std::string dayLabel(Date day, Language language);

/// The month picker's form: "12 août 2025".
std::string calendarText(Date day);

/// The tables' key: "05/05/2025".
std::string keyDate(Date day);

/// Reads any of the three.
std::optional<Date> parseDayText(std::string_view text);

/// The month as the month picker writes it, "jan" to "dec". January is 0.
std::string_view monthAbbreviation(int monthIndex);

} // namespace nautelo
