/*
 * Turns instants into wall-clock dates and times, and does date arithmetic on std::chrono types.
 * Steps and differences go through `sys_days`, a plain count of days, so month ends and leap years
 * need no special case.
 */
#include "common/Calendar.h"

#include "common/Numbers.h"

namespace nautelo {

using namespace std::chrono;

LocalTime localTime(Instant instant, seconds utcOffset)
{
    // Floor rounds down even before 1970, where a cast would round towards zero. With an offset of
    // 11 hours, 13:30 UTC gives 00:30 on the next day.
    const auto wallClock = floor<minutes>(instant + utcOffset);
    const auto midnight = floor<days>(wallClock);
    return {midnight, wallClock - midnight};
}

Date makeDate(int year, int month, int day)
{
    return std::chrono::year(year) / month / day;
}

Date addDays(Date date, int days)
{
    return sys_days(date) + std::chrono::days(days);
}

int daysBetween(Date from, Date to)
{
    return static_cast<int>((sys_days(to) - sys_days(from)).count());
}

int yearOf(Date date)
{
    return static_cast<int>(date.year());
}

int monthIndex(Date date)
{
    return static_cast<int>(static_cast<unsigned>(date.month())) - 1;
}

int dayOfMonth(Date date)
{
    return static_cast<int>(static_cast<unsigned>(date.day()));
}

int weekdayIndex(Date date)
{
    return static_cast<int>(weekday(sys_days(date)).c_encoding());
}

// Adding 6 steps back one day without going negative: Monday is (1 + 6) % 7 = 0, Sunday (0 + 6) %
// 7 = 6.
int weekColumn(Date date)
{
    return (weekdayIndex(date) + 6) % 7;
}

// The last day of the same month, so 29 for any date in February 2024.
int daysInMonth(Date date)
{
    return dayOfMonth(date.year() / date.month() / last);
}

std::string clockText(TimeOfDay time, char separator)
{
    const auto minute = static_cast<int>(time.count());
    return leadingZero(minute / 60) + separator + leadingZero(minute % 60);
}

} // namespace nautelo
