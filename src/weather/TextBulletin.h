#pragma once

#include "common/Calendar.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace nautelo {

/// Which edition of the bulletin is current: 5 to 10 h, 11 to 15 h, 16 to 23 h, or none at night.
enum class HourWindow { None, Morning, Afternoon, Evening };

HourWindow hourWindow(TimeOfDay time);

enum class BulletinField {
    Morning,
    Afternoon,
    Night,
    TomorrowMorning,
    TomorrowAfternoon,
    AfterTomorrow,
    ThirdDay,
    Trend,
};

/// The text weather bulletin, cut into its parts.
struct TextBulletin {
    /// Each part behind its title, as text mark-up. A part that the bulletin lacks is not here.
    std::map<BulletinField, std::string> fields;
    /// False for a morning edition, whose trend takes the third day's place.
    bool box4_visible = true;
};

/// The headings to look for depend on the hour and the weekday of `now`.
TextBulletin readTextBulletin(std::string_view text, LocalTime now);

/// The five boxes of the bulletin's main page.
enum class DayBox { Today, Tomorrow, AfterTomorrow, ThirdDay, Trend };

/// The fields that a box opens, from top to bottom.
std::vector<BulletinField> fieldsOf(DayBox box, HourWindow window);

} // namespace nautelo
