/*
 * Shows one month of the current year at a time, with the moon's place on each day taken from the
 * sun table.
 */
#include "screens/home/MoonViewer.h"

#include "screens/QtText.h"
#include "tides/DayText.h"

namespace nautelo {

MoonViewer::MoonViewer(const ScreenContext& context, TideTables& tables)
    : m_tables(tables)
    , m_today(context.platform.clock.local().date)
    , m_monthNumber(monthIndex(m_today))
    , m_tipShown(!context.settings.isSet(key::astuceDisplayed))
{
    // Must follow the initialiser of m_tipShown, which looks for this key; set earlier, it would
    // hide the tip on the first visit too.
    context.settings.set(key::astuceDisplayed, true);
}

QString MoonViewer::monthText() const
{
    return qt(monthAbbreviation(m_monthNumber));
}

QString MoonViewer::pictureName() const
{
    return QString("moon%1_%2").arg(yearText()).arg(m_monthNumber);
}

QList<double> MoonViewer::moonOffsets() const
{
    QList<double> offsets;
    for (int day = 0; day < daysInMonth(firstDay()); ++day) {
        const DayRow* row = m_tables.sunTable().find(keyDate(addDays(firstDay(), day)));
        // One missing day empties the whole list, so an entry's index always matches its day.
        if (!row || !row->moon)
            return {};
        offsets << GenerateMoonPhase(*row->moon);
    }
    return offsets;
}

void MoonViewer::openMoonCalendar()
{
    m_open = true;
    m_tipShown = false;
    emit openChanged();
}

void MoonViewer::closeMoonCalendar()
{
    m_open = false;
    emit openChanged();
}

void MoonViewer::goPrev()
{
    // Stays on month 0, January, when there is no previous one, though the signal is still sent.
    m_monthNumber -= hasPrevious() ? 1 : 0;
    emit monthChanged();
}

void MoonViewer::goNext()
{
    m_monthNumber += hasNext() ? 1 : 0;
    emit monthChanged();
}

} // namespace nautelo
