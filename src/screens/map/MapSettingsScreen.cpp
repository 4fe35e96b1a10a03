/*
 * Flips the stored consent to share the position, reading it from the settings at each call
 * instead of keeping a copy.
 */
#include "screens/map/MapSettingsScreen.h"

#include "reserves/MapSignIn.h"

namespace nautelo {

bool MapSettingsScreen::sharing() const
{
    return m_context.settings.isTrue(key::isSendGPSInfoToServer);
}

void MapSettingsScreen::onDoNotSendGPSToggle()
{
    setSharingConsent(m_context.settings, !sharing());
    emit changed();
}

void MapSettingsScreen::goBackToMap()
{
    m_context.navigator.goTo(ScreenId::Map);
}

} // namespace nautelo
