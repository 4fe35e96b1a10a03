#pragma once

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace nautelo {

using Date = std::chrono::year_month_day;
/// The time since midnight.
using TimeOfDay = std::chrono::minutes;
/// A moment, the same all over the world.
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

/// What a calendar and a clock on the wall read.
struct LocalTime {
    Date date;
    TimeOfDay time;
};

/// New Caledonia keeps this offset all year round.
inline constexpr std::chrono::hours noumeaUtcOffset{11};

/// In the order of `weekdayIndex`.
inline constexpr std::array<std::string_view, 7> frenchDays{
    "dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"};

LocalTime localTime(Instant instant, std::chrono::seconds utcOffset);

Date makeDate(int year, int month, int day);
Date addDays(Date date, int days);
/// Negative when `to` comes first.
int daysBetween(Date from, Date to);

int yearOf(Date date);
/// 0 for January to 11 for December.
int monthIndex(Date date);
int dayOfMonth(Date date);
/// 0 for Sunday to 6 for Saturday.
int weekdayIndex(Date date);
/// 0 for Monday to 6 for Sunday, as in a French calendar.
int weekColumn(Date date);
int daysInMonth(Date date);

/// "08:09", or "08h09" with that separator.
std::string clockText(TimeOfDay time, char separator = ':');

} // namespace nautelo
