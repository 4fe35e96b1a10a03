/*
 * Fetches the special bulletin, stores its text in the shared state and derives from it whether a
 * warning is in force and whether to pop it up. A failed request changes nothing, so the earlier
 * state stands.
 */
#include "screens/weather/BulletinAlert.h"

#include "weather/BulletinText.h"

namespace nautelo {

BulletinAlert::BulletinAlert(const ScreenContext& context)
    : m_context(context)
{
}

void BulletinAlert::fetch()
{
    m_request = m_context.platform.http.send(
        {.url = m_context.endpoints.specialBulletin(), .maxReplyBytes = maxBulletinBytes},
        [this](const HttpReply& reply) {
            if (reply)
                BMSLoaded(*reply);
        });
}

void BulletinAlert::BMSLoaded(std::string_view text)
{
    m_context.shared.bmsString = joinLines(text);
    m_inForce = isSpecialBulletinCurrent(m_context.shared.bmsString);
    // The popup shows only until the user has been told; `m_inForce` stays true after that.
    m_popupShown = m_inForce && !m_context.settings.isTrue(key::bmsWarning_told);
    emit changed();
}

void BulletinAlert::showBMS()
{
    // Opening the bulletin also counts as having been told.
    hideBMS();
    m_context.navigator.goTo(ScreenId::SpecialBulletin);
}

void BulletinAlert::hideBMS()
{
    m_context.settings.set(key::bmsWarning_told, true);
    m_popupShown = false;
    emit changed();
}

void BulletinAlert::goBulletin()
{
    m_context.navigator.goTo(ScreenId::WeatherBulletin);
}

} // namespace nautelo
