#pragma once

#include "reports/LastPosition.h"
#include "settings/Endpoints.h"

#include <list>

namespace nautelo {

enum class RelayState { Trying, Received, Unreachable, NotSet };

/// What is known of an alert that was raised.
struct AlertStatus {
    RelayState relay = RelayState::Trying;
    /// The composer is open. Whether the user then sends the message cannot be known.
    bool smsOpened = false;
    std::string smsNumber;
    std::string smsText;
};

/// A position in degrees, minutes and seconds, as an alert words it.
struct PositionText {
    std::string latitude;
    std::string longitude;
};

PositionText positionText(std::optional<GeoPoint> position);

/// Raises the alarm by the relay page and by SMS. Its requests outlive the distress screen.
class DistressAlert {
public:
    DistressAlert(const Platform& platform, const Config& config, const Endpoints& endpoints,
                  Store& settings, LastPosition& position);

    /// Stores every fix from now until the app ends.
    void followPosition();

    /// Posts to the relay and opens the SMS, without waiting for a fix or for a reply.
    void sendAlert();

    /// Of the latest alert, if there was one in this run.
    std::optional<AlertStatus> status() const;
    Subscription onChanged(std::function<void()> handler);

private:
    struct Alert {
        AlertStatus status;
        int failures = 0;
        Subscription varSend;
        Subscription varSend_confirmation;
    };

    std::string relayForm() const;
    void postToRelay(Alert& alert);
    void onRelayReply(Alert& alert, const HttpReply& reply);
    void gotoSms(AlertStatus& status);

    const Platform& m_platform;
    const Config& m_config;
    const Endpoints& m_endpoints;
    Store& m_settings;
    LastPosition& m_position;
    Subscription m_watch;
    /// All of this run's: a second alert must not cancel the first on its way.
    std::list<Alert> m_alerts;
    Signal<> m_changed;
};

} // namespace nautelo
