/*
 * Loads the fishing seasons once, then shows them for one month, which the user moves back and
 * forth within the year. Each move goes through `updateScoreText`, which keeps the month's name
 * and the list of closures in step. `species` and `closedIn` both follow the order of `m_seasons`,
 * so their entries match by index.
 */
#include "screens/guides/FishingCalendarScreen.h"

#include "guides/Typography.h"
#include "screens/QtText.h"

#include <array>

namespace nautelo {
namespace {

// Indexed from 0 for January, as `monthIndex` counts.
constexpr std::array<std::string_view, monthsInYear> months{
    "janvier", "fevrier", "mars",      "avril",   "mai",      "juin",
    "juillet", "août",    "septembre", "octobre", "novembre", "decembre"};

} // namespace

FishingCalendarScreen::FishingCalendarScreen(const ScreenContext& context, const char* guide)
    : GuideScreen(context, guide)
    , m_thisMonth(monthIndex(context.platform.clock.local().date))
{
    // On failure the seasons stay empty, and so do both lists; the month's name is still set
    // below.
    if (auto seasons = loadFishingSeasons(context.platform.package))
        m_seasons = std::move(*seasons);
    else
        fail(seasons.error());
    updateScoreText();
}

QVariantList FishingCalendarScreen::species() const
{
    QVariantList list;
    for (const FishingSeason& season : m_seasons) {
        list << QVariantMap{{"key", qt(season.key)},
                            {"shortName", qt(season.shortName)},
                            {"name", qt(typeset(season.name))},
                            {"picture", m_presenter.pictureUrl(season.picture)},
                            {"remark", qt(typeset(season.remark))}};
    }
    return list;
}

void FishingCalendarScreen::addMonth()
{
    // Stops at December instead of wrapping round, which also keeps the index valid for `months`.
    if (!hasNextMonth())
        return;
    ++m_thisMonth;
    updateScoreText();
}

void FishingCalendarScreen::removeMonth()
{
    if (!hasPreviousMonth())
        return;
    --m_thisMonth;
    updateScoreText();
}

QVariantList FishingCalendarScreen::closedIn(int month) const
{
    QVariantList closed;
    for (const FishingSeason& season : m_seasons)
        closed << season.isClosed(month);
    return closed;
}

// Sets both members before the signal, so that the view never sees one month's name with another's
// closures.
void FishingCalendarScreen::updateScoreText()
{
    m_monthName = qt(months.at(m_thisMonth));
    m_closed = closedIn(m_thisMonth);
    emit monthChanged();
}

} // namespace nautelo
