#pragma once

#include "settings/Keys.h"

namespace nautelo {

enum class Language { French, English };

/// French until another language is chosen.
Language language(const Store& settings);
void setLanguage(Store& settings, Language language);

/// Counts this launch and returns its number, 1 for the first.
double countLaunch(Store& settings);

/// From the eleventh launch on, forgets that the special bulletin was acknowledged, so that one
/// which is still current shows again.
void applyBulletinFlagRule(Store& settings, double launchNumber);

} // namespace nautelo
