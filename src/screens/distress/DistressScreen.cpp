/*
 * Gathers what the alarm screen shows from the network, the position and the alert, each of which
 * reports through a subscription. Every report ends in a small method that rewrites its own
 * members and emits `changed`. The user's taps move `m_step` on, and sending itself is left to
 * `m_alert`, whose progress comes back through `showStatus`. Once the step is `Sent`, the
 * displayed position is frozen.
 */
#include "screens/distress/DistressScreen.h"

#include "reports/Profile.h"
#include "screens/QtText.h"

namespace nautelo {

using namespace std::chrono_literals;

DistressScreen::DistressScreen(const ScreenContext& context, DistressAlert& alert,
                               LastPosition& position, PermissionRequests& permissions)
    : Screen(context)
    , m_alert(alert)
    , m_position(position)
    , m_profileMissing(!isProfileComplete(context.settings))
{
    const Platform& platform = context.platform;
    m_monitor = platform.connectivity.monitor([this](bool available) { checkInternet(available); });
    m_alertChanges = alert.onChanged([this] { showStatus(); });

    alert.followPosition();
    m_mutedChanges = platform.position.onMutedChanged([this] { checkLocation(); });
    m_fixes = position.onChanged([this] {
        checkLocation();
        showPosition();
    });
    // Reads the position's warning again even when no new fix comes in.
    m_ageTick = platform.clock.every(10s, [this] { showPosition(); });
    // Fills the fields before any report arrives. `m_locationOff` must be known before the test
    // below.
    checkLocation();
    showPosition();
    if (m_locationOff)
        permissions.requestGeolocationPermission();
}

QString DistressScreen::relayLine() const
{
    // Without a default case, compilers can warn when a new state is left out.
    switch (m_status.relay) {
    case RelayState::Trying:
        return "Envoi au relais en cours…";
    case RelayState::Received:
        return "Le relais a reçu l’alerte";
    case RelayState::NotSet:
        return "Aucun relais n’est configuré";
    case RelayState::Unreachable:
        break;
    }
    return "Le relais n’a pas reçu l’alerte";
}

QString DistressScreen::smsLine() const
{
    const std::string& number = m_status.smsNumber;
    if (m_status.smsOpened) {
        return number.empty() ? "SMS prêt\u00A0: choisissez à qui l’envoyer"
                              : "SMS prêt\u00A0: envoyez-le à votre proche";
    }
    // Ends in a colon because the text to copy, from `smsText`, is meant to follow.
    return qt("Le SMS n’a pas pu s’ouvrir. Envoyez vous-même ce texte "
              + (number.empty() ? "à un proche" : "au " + number) + "\u00A0:");
}

QString DistressScreen::smsText() const
{
    return qt(m_status.smsText);
}

void DistressScreen::goToInfos2()
{
    m_context.navigator.goTo(ScreenId::Profile);
}

// Hides the warning only until the monitor next reports that there is no connection.
void DistressScreen::closeNoInternetDanger()
{
    m_offline = false;
    emit changed();
}

void DistressScreen::confirmWindowDetresse()
{
    m_step = Step::Confirming;
    // Also emits `changed`, which announces the new step.
    showPosition();
}

void DistressScreen::sendAlert()
{
    // Set before sending, so that a fix arriving meanwhile no longer alters the panel.
    m_step = Step::Sent;
    m_alert.sendAlert();
}

void DistressScreen::checkInternet(bool available)
{
    m_offline = !available;
    emit changed();
}

void DistressScreen::checkLocation()
{
    const Platform& platform = m_context.platform;
    // One of the three is enough. A permission granted later shows up at the next fix or change of
    // muting, when this is worked out again.
    m_locationOff = !platform.permissions.isGranted(Permission::Location)
                    || !platform.position.isSupported() || platform.position.isMuted();
    emit changed();
}

void DistressScreen::showPosition()
{
    if (m_step == Step::Sent)
        return; // The panel keeps the position that went out.

    const auto [latitude, longitude] = positionText(m_position.point());
    m_latitude = qt(latitude);
    m_longitude = qt(longitude);
    m_positionWarning = qt(m_position.warning());
    emit changed();
}

void DistressScreen::showStatus()
{
    // As long as the alert has no status, a default one stands in.
    m_status = m_alert.status().value_or(AlertStatus{});
    emit changed();
}

} // namespace nautelo
