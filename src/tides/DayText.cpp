/*
 * Writes a day in three forms and reads them back into a Date. dayLabel and calendarText pick
 * names by index from word lists that start at Sunday and January, and parseDayText searches the
 * same lists. Changing a spelling there therefore affects both directions, and texts already saved
 * with the old one may no longer be read.
 */
#include "tides/DayText.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <algorithm>
#include <array>

namespace nautelo {
namespace {

using Weekdays = std::array<std::string_view, 7>;
using Months = std::array<std::string_view, 12>;

constexpr Weekdays englishDays{"sunday",   "monday", "tuesday", "wednesday",
                               "thursday", "friday", "saturday"};
constexpr Months frenchMonths{"jan",  "fevr", "mars", "avril", "mai", "juin",
                              "juil", "aout", "sept", "oct",   "nov", "dec"};
constexpr Months englishMonths{"jan",  "feb",    "march", "april", "may", "june",
                               "july", "august", "sept",  "oct",   "nov", "dec"};
// Differs from frenchMonths only in the accent of août, so monthNumber has to search both.
constexpr Months monthsOfYear{"jan",  "fevr", "mars", "avril", "mai", "juin",
                              "juil", "août", "sept", "oct",   "nov", "dec"};

std::string spelt(Date day, const Months& months)
{
    return leadingZero(dayOfMonth(day)) + ' ' + std::string(months.at(monthIndex(day))) + ' '
           + std::to_string(yearOf(day));
}

bool isWeekday(std::string_view word)
{
    return std::ranges::count(frenchDays, word) + std::ranges::count(englishDays, word) > 0;
}

std::optional<int> monthNumber(std::string_view word)
{
    // A word found in several lists has the same index in each, so their order does not matter. A
    // word in none is tried as a number, like the 08 of "12/08/2025".
    for (const Months* months : {&frenchMonths, &englishMonths, &monthsOfYear}) {
        if (const auto* found = std::ranges::find(*months, word); found != months->end())
            return found - months->begin() + 1;
    }
    return parseInteger(word);
}

bool within(std::optional<int> value, int most)
{
    return value && *value >= 1 && *value <= most;
}

} // namespace

std::string dayLabel(Date day, Language language)
{
    const bool english = language == Language::English;
    return std::string((english ? englishDays : frenchDays).at(weekdayIndex(day))) + ' '
           + spelt(day, english ? englishMonths : frenchMonths);
}

std::string calendarText(Date day)
{
    return spelt(day, monthsOfYear);
}

std::string keyDate(Date day)
{
    return leadingZero(dayOfMonth(day)) + '/' + leadingZero(monthIndex(day) + 1) + '/'
           + std::to_string(yearOf(day));
}

std::optional<Date> parseDayText(std::string_view text)
{
    auto words = split(text, contains(text, "/") ? "/" : " ");
    // Empty words, such as doubled separators can leave, would upset the count of three below.
    std::erase(words, "");
    // "lundi 05 mai 2025" loses its first word here, then gives day 5, month 5 (index 4 plus 1)
    // and year 2025.
    if (!words.empty() && isWeekday(words.front()))
        words.erase(words.begin());
    if (words.size() != 3)
        return std::nullopt;

    const auto day = parseInteger(words[0]);
    const auto month = monthNumber(words[1]);
    const auto year = parseInteger(words[2]);
    if (!within(day, 31) || !within(month, 12) || !within(year, 9999))
        return std::nullopt;
    // A day its month lacks, such as 31 fevr, passes the range tests above, so it is left to
    // date.ok() to reject.
    const Date date = makeDate(*year, *month, *day);
    return date.ok() ? std::optional(date) : std::nullopt;
}

std::string_view monthAbbreviation(int monthIndex)
{
    // An index outside 0 to 11 makes at() throw.
    return monthsOfYear.at(monthIndex);
}

} // namespace nautelo
