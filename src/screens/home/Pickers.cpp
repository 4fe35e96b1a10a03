/*
 * Keeps the chosen city and day in step across the labels, the settings and the shared state.
 * State is written first and signals follow, except for the warning before a city change.
 */
#include "screens/home/Pickers.h"

#include "screens/QtText.h"
#include "tides/DayText.h"

namespace nautelo {

Pickers::Pickers(const ScreenContext& context)
    : m_context(context)
    , m_today(context.platform.clock.local().date)
{
    const City* byDefault = findCity(context.settings.text(key::cityByDefault));
    // An unset or unknown default gives the first city.
    const City& current = byDefault ? *byDefault : cities().front();

    // Once a city has been stored, the current one heads the list and stands in its place as well.
    if (byDefault || findCity(context.settings.text(key::theCity)))
        m_cityLabels << qt(current.label);
    for (const City& city : cities())
        m_cityLabels << qt(city.label);

    constexpr int daysOffered = 7;
    for (int day = 0; day < daysOffered; ++day)
        m_dayLabels << qt(dayLabel(addDays(m_today, day), language(context.settings)));

    setCity(current);
    setDay(0);
}

void Pickers::CitySelected(int index)
{
    // Looked up by label because rows may not match cities(): when the current city heads the
    // list, row 1 is the first city.
    const std::string label = m_cityLabels.at(index).toStdString();
    emit cityAboutToChange();
    m_cityIndex = index;
    setDay(0);
    setCity(*findCity(label));
    m_context.settings.set(key::cityByDefault, label);
    emit selectionChanged();
    emit cityChanged();
}

void Pickers::checkVille(int index)
{
    setDay(index);
    emit selectionChanged();
    emit dayChanged();
    emit dayPicked();
}

void Pickers::selectCalendarDay(Date day)
{
    // No row is selected, and the saved day label is left as it was. The shared offset may lie
    // outside the week on offer.
    m_dayIndex = -1;
    m_context.shared.selectedDate = daysBetween(m_today, day);
    emit selectionChanged();
    emit dayChanged();
}

void Pickers::setCity(const City& city)
{
    m_context.settings.set(key::theCity, std::string(city.label));
    m_context.shared.selectedCityID = city.portCode;
}

void Pickers::setDay(int index)
{
    // The index is both the row and the number of days from today, from 0 to 6.
    m_dayIndex = index;
    m_context.settings.set(key::theDate, m_dayLabels.at(index).toStdString());
    m_context.shared.selectedDate = index;
}

} // namespace nautelo
