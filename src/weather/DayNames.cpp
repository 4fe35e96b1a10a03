#include "weather/DayNames.h"

#include "common/Text.h"

namespace nautelo {

std::string dayName(Date date)
{
    return lowerCase(dayHeading(date));
}

std::string dayHeading(Date date)
{
    constexpr const char* days[] = {"Dimanche", "Lundi",    "Mardi", "Mercredi",
                                    "Jeudi",    "Vendredi", "Samedi"};
    return days[weekdayIndex(date)];
}

} // namespace nautelo
