/*
 * Steps through months as an offset from the current one, and passes on a clicked day after saving
 * it.
 */
#include "screens/home/MonthPicker.h"

#include "screens/QtText.h"
#include "tides/DayText.h"

#include <tuple>

namespace nautelo {

MonthPicker::MonthPicker(const ScreenContext& context)
    : m_context(context)
{
    // Adds nothing to the offset, but sets the first day to the current month's.
    step(0);
}

QString MonthPicker::monthText() const
{
    return qt(monthAbbreviation(monthIndex(m_firstDay)));
}

QString MonthPicker::yearText() const
{
    return ' ' + QString::number(yearOf(m_firstDay));
}

void MonthPicker::showCalendar()
{
    m_open = !m_open;
    emit openChanged();
}

void MonthPicker::closeCalendar()
{
    m_open = false;
    emit openChanged();
}

void MonthPicker::step(int months)
{
    m_nM += months;
    const Date today = m_context.platform.clock.local().date;
    // Counting from day 1 keeps each result a real date: from March 2025, an offset of -3 gives 1
    // December 2024.
    m_firstDay = today.year() / today.month() / 1 + std::chrono::months(m_nM);
    emit monthChanged();
}

void MonthPicker::squareClicked(int day)
{
    const Date picked = addDays(m_firstDay, day - 1);
    Store& store = m_context.platform.stores.open(calendarStoreName);
    store.set(key::theDateCal, calendarText(picked));
    store.set(key::theCityCal, "Noumea");
    std::ignore = store.save();
    // Sent whatever save() returned.
    emit calClicked(picked);
}

} // namespace nautelo
