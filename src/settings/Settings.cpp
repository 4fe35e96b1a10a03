/*
 * Keeps the language choice and the launch count in the settings store. Only the English flag is
 * read back, so setLanguage writes both flags to keep them opposite.
 */
#include "settings/Settings.h"

namespace nautelo {

Language language(const Store& settings)
{
    return settings.isTrue(key::English) ? Language::English : Language::French;
}

void setLanguage(Store& settings, Language language)
{
    settings.set(key::French, language == Language::French);
    settings.set(key::English, language == Language::English);
}

double countLaunch(Store& settings)
{
    // A missing, zero or negative count restarts at 1; a stored 4 gives 5.
    const double earlier = settings.get(key::numberAppOpen).value_or(0);
    const double launchNumber = earlier > 0 ? earlier + 1 : 1;
    settings.set(key::numberAppOpen, launchNumber);
    return launchNumber;
}

void applyBulletinFlagRule(Store& settings, double launchNumber)
{
    if (launchNumber > 10 && settings.isTrue(key::bmsWarning_told))
        settings.remove(key::bmsWarning_told);
}

} // namespace nautelo
