/*
 * Builds the rows of a half-year table, with the page id choosing the half and the base class
 * supplying the current month and the closures.
 */
#include "screens/guides/YearlyCalendarScreen.h"

#include "screens/QtText.h"

#include <array>

namespace nautelo {
namespace {

constexpr std::array<std::string_view, monthsInYear> rowTitles{
    "Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
    "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};

} // namespace

YearlyCalendarScreen::YearlyCalendarScreen(const ScreenContext& context)
    : FishingCalendarScreen(context, "yearly-calendar")
{
}

QVariantList YearlyCalendarScreen::monthRows() const
{
    constexpr int monthsOnPage = monthsInYear / 2;
    // Page "1" covers months 0 to 5, January to June; any other id covers 6 to 11. Months count
    // from 0, as in rowTitles.
    const int first = pageId() == "1" ? 0 : monthsOnPage;
    QVariantList rows;
    for (int month = first; month < first + monthsOnPage; ++month) {
        rows << QVariantMap{{"name", qt(rowTitles.at(month))},
                            {"current", month == thisMonth()},
                            {"closed", closedIn(month)}};
    }
    return rows;
}

} // namespace nautelo
