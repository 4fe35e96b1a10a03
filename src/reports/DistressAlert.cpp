/*
 * Raises an alert on two channels: two identical posts to the relay page, then an SMS composer.
 * Sending starts the requests, writes the position texts to the settings, builds the SMS from them
 * and saves last. Replies come back through callbacks that update the status of their own alert
 * and notify subscribers. Nothing here waits for a reply, so the SMS opens whatever the relay
 * does.
 */
#include "reports/DistressAlert.h"

#include "common/Numbers.h"
#include "reports/Coordinates.h"
#include "reports/Profile.h"

#include <tuple>

namespace nautelo {
namespace {

// Must equal the number of posts made in postToRelay, or the relay state would turn to Unreachable
// too early or not at all.
constexpr int requestsPerAlert = 2;

std::string_view debugLine(const HttpReply& reply)
{
    if (reply)
        return "Données envoyées";
    return reply.error().message == tlsFailure ? "Security error line 120."
                                               : "IOError error line 120.";
}

} // namespace

PositionText positionText(std::optional<GeoPoint> position)
{
    // Without a position both texts read "inconnue", so the SMS still goes out and says so.
    if (!position)
        return {"inconnue", "inconnue"};
    return {toDMS(position->latitude), toDMS(position->longitude)};
}

DistressAlert::DistressAlert(const Platform& platform, const Config& config,
                             const Endpoints& endpoints, Store& settings, LastPosition& position)
    : m_platform(platform)
    , m_config(config)
    , m_endpoints(endpoints)
    , m_settings(settings)
    , m_position(position)
{
}

void DistressAlert::followPosition()
{
    m_watch = m_position.watch();
}

void DistressAlert::sendAlert()
{
    // Runs first because both the relay form and the SMS read these numbers back from the
    // settings; "12.34.56" becomes "123456".
    for (const auto phone : {key::phoneNumber_user, key::phoneNumber_friend})
        m_settings.set(phone, digitsOf(m_settings.text(phone)));

    // A list never moves its elements, so this reference, which the reply callbacks also hold,
    // stays valid when later alerts are added.
    Alert& alert = m_alerts.emplace_back();
    postToRelay(alert);

    // These texts must be stored before gotoSms, which reads them from the settings and would
    // otherwise word the position of an earlier alert.
    const auto position = positionText(m_position.point());
    m_settings.set(key::user_latitudeDegree, position.latitude);
    m_settings.set(key::user_longitudeDegree, position.longitude);
    gotoSms(alert.status);

    std::ignore = m_settings.save(); // Last, so that the alarm never waits for the disk.
    m_changed.notify();
}

std::optional<AlertStatus> DistressAlert::status() const
{
    return m_alerts.empty() ? std::nullopt : std::optional(m_alerts.back().status);
}

Subscription DistressAlert::onChanged(std::function<void()> handler)
{
    return m_changed.subscribe(std::move(handler));
}

std::string DistressAlert::relayForm() const
{
    // The relay gets plain decimal degrees, unlike the SMS, and empty texts when no fix is stored.
    const auto position = m_position.point();
    return encodeVariables({
        {"phone", m_settings.text(key::phoneNumber_user)},
        {"phoneFriend", m_settings.text(key::phoneNumber_friend)},
        {"nom", m_settings.text(key::user_name)},
        {"prenom", m_settings.text(key::user_prenom)},
        {"boat", m_settings.text(key::boat)},
        {"imatriculation", m_settings.text(key::user_imatriculation)},
        {"latitude", position ? shortestDecimal(position->latitude) : ""},
        {"longitude", position ? shortestDecimal(position->longitude) : ""},
        {"myRequest", "store_choice"},
    });
}

void DistressAlert::postToRelay(Alert& alert)
{
    const Url relay = m_endpoints.distressRelay();
    // With no relay set, the alert goes by SMS alone.
    if (relay.empty()) {
        alert.status.relay = RelayState::NotSet;
        return;
    }
    const std::string form = relayForm();
    const auto onReply = [this, &alert](const HttpReply& reply) { onRelayReply(alert, reply); };
    // The handles are kept in the alert, one for each request, so that neither post replaces the
    // other.
    alert.varSend = m_platform.http.post(relay, form, onReply);
    alert.varSend_confirmation = m_platform.http.post(relay, form, onReply);
}

void DistressAlert::onRelayReply(Alert& alert, const HttpReply& reply)
{
    m_platform.debug.trace(debugLine(reply));
    // One success is enough: a failure before it is overridden, and a failure after it only brings
    // the count to one. Unreachable therefore needs both requests to fail.
    if (reply)
        alert.status.relay = RelayState::Received;
    else if (++alert.failures == requestsPerAlert)
        alert.status.relay = RelayState::Unreachable;
    m_changed.notify();
}

void DistressAlert::gotoSms(AlertStatus& status)
{
    // Number and text are kept in the status even if the composer does not open, so they remain
    // available to whoever reads it.
    status.smsNumber = m_settings.text(key::phoneNumber_friend);
    // A friend who reads "Voici ma position" must know when the screen said it was old.
    const std::string age = m_position.ageOfFix();
    // The age is empty for a fresh fix and for an unknown position; otherwise it adds, for
    // example, " (point GPS d'il y a 12 min)".
    status.smsText = "Je suis en danger. Voici ma position : Latitude = "
                     + m_settings.text(key::user_latitudeDegree)
                     + "  Longitude = " + m_settings.text(key::user_longitudeDegree)
                     + (age.empty() ? "" : " (point GPS " + age + ')') + "  Appeler le 16 !";

    Launcher& launcher = m_platform.launcher;
    status.smsOpened = m_config.isAndroid()
                           ? launcher.open(smsLink(status.smsNumber, status.smsText))
                           : launcher.composeSms(status.smsNumber, status.smsText);
}

} // namespace nautelo
