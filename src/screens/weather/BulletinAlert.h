#pragma once

#include "screens/ScreenContext.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// Home's ways to the two bulletins, and its warning while a special bulletin is in force.
class BulletinAlert : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool inForce MEMBER m_inForce NOTIFY changed)
    Q_PROPERTY(bool popupShown MEMBER m_popupShown NOTIFY changed)

public:
    explicit BulletinAlert(const ScreenContext& context);

    void fetch();

    Q_INVOKABLE void showBMS();
    Q_INVOKABLE void hideBMS();
    Q_INVOKABLE void goBulletin();

signals:
    void changed();

private:
    void BMSLoaded(std::string_view text);

    const ScreenContext& m_context;
    bool m_inForce = false;
    bool m_popupShown = false;
    Subscription m_request;
};

} // namespace nautelo
