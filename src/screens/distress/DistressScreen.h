/*
 * Offers the view its state as properties and its actions as invokable methods. Apart from the
 * constant ones, the properties share the single signal `changed`, so any method that alters a
 * member behind them has to see that it is emitted. The lines about the relay and the SMS are not
 * stored but worked out from `m_status` at each read.
 */
#pragma once

#include "reports/DistressAlert.h"
#include "screens/PermissionRequests.h"
#include "screens/Screen.h"

namespace nautelo {

/// The alarm button, what stands in its way, and what became of the alert. No warning ever keeps
/// the user from the button.
class DistressScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool locationOff MEMBER m_locationOff NOTIFY changed)
    Q_PROPERTY(bool profileMissing MEMBER m_profileMissing CONSTANT)
    Q_PROPERTY(bool offline MEMBER m_offline NOTIFY changed)
    Q_PROPERTY(Step step MEMBER m_step NOTIFY changed)
    Q_PROPERTY(QString latitude MEMBER m_latitude NOTIFY changed)
    Q_PROPERTY(QString longitude MEMBER m_longitude NOTIFY changed)
    Q_PROPERTY(QString positionWarning MEMBER m_positionWarning NOTIFY changed)
    Q_PROPERTY(bool hasRelay READ hasRelay CONSTANT)
    Q_PROPERTY(bool relayTrying READ relayTrying NOTIFY changed)
    Q_PROPERTY(bool relayReceived READ relayReceived NOTIFY changed)
    Q_PROPERTY(QString relayLine READ relayLine NOTIFY changed)
    Q_PROPERTY(bool smsOpened READ smsOpened NOTIFY changed)
    Q_PROPERTY(QString smsLine READ smsLine NOTIFY changed)
    Q_PROPERTY(QString smsText READ smsText NOTIFY changed)

public:
    // Starts at `Ready`; no method of the class leads back to it.
    enum class Step { Ready, Confirming, Sent };
    Q_ENUM(Step)

    DistressScreen(const ScreenContext& context, DistressAlert& alert, LastPosition& position,
                   PermissionRequests& permissions);

    // Depends on the configuration and not on the alert, so it can be asked before anything is
    // sent.
    bool hasRelay() const { return !m_context.endpoints.distressRelay().empty(); }
    bool relayTrying() const { return m_status.relay == RelayState::Trying; }
    // False together with `relayTrying` when no relay is set or it could not be reached;
    // `relayLine` tells these apart.
    bool relayReceived() const { return m_status.relay == RelayState::Received; }
    QString relayLine() const;
    bool smsOpened() const { return m_status.smsOpened; }
    QString smsLine() const;
    QString smsText() const;

    Q_INVOKABLE void goToInfos2();
    Q_INVOKABLE void closeNoInternetDanger();
    Q_INVOKABLE void confirmWindowDetresse();
    Q_INVOKABLE void sendAlert();

signals:
    void changed();

private:
    void checkInternet(bool available);
    void checkLocation();
    void showPosition();
    void showStatus();

    // Held by reference, so the alert and the position must outlive the screen.
    DistressAlert& m_alert;
    const LastPosition& m_position;
    bool m_locationOff = false;
    bool m_profileMissing = false;
    // False can also mean that the user closed the warning, not that there is a connection.
    bool m_offline = false;
    Step m_step = Step::Ready;
    QString m_latitude;
    QString m_longitude;
    QString m_positionWarning;
    AlertStatus m_status;
    // The handlers capture `this`. Declared last, the subscriptions are destroyed before the
    // members that the handlers write.
    Subscription m_monitor;
    Subscription m_fixes;
    Subscription m_mutedChanges;
    Subscription m_ageTick;
    Subscription m_alertChanges;
};

} // namespace nautelo
