/*
 * Looks up a date's French weekday name, and capitalises its first letter for a heading.
 */
#include "weather/DayNames.h"

#include "common/Text.h"

namespace nautelo {

std::string dayName(Date date)
{
    return std::string(frenchDays.at(weekdayIndex(date)));
}

std::string dayHeading(Date date)
{
    const std::string name = dayName(date);
    return upperCase(name.substr(0, 1)) + name.substr(1);
}

} // namespace nautelo
