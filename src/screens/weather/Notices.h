#pragma once

#include "screens/ScreenContext.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// The maker's three notices over home: a news message, the watch edition and an update.
class Notices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool messageShown MEMBER m_messageShown NOTIFY changed)
    Q_PROPERTY(QString messageText MEMBER m_messageText NOTIFY changed)
    Q_PROPERTY(bool watchShown MEMBER m_watchShown NOTIFY watchChanged)
    Q_PROPERTY(bool hasWatchPage READ hasWatchPage NOTIFY watchChanged)
    Q_PROPERTY(bool updateShown MEMBER m_updateShown NOTIFY changed)
    Q_PROPERTY(QString updateText MEMBER m_updateText NOTIFY changed)
    Q_PROPERTY(bool hasStorePage READ hasStorePage CONSTANT)

public:
    explicit Notices(const ScreenContext& context);

    void checkingMessage();
    void checkIfUpdateAvailable();

    bool hasWatchPage() const { return !watchPage().empty(); }
    bool hasStorePage() const { return !m_context.endpoints.storePage().empty(); }

    Q_INVOKABLE void closeMessage();
    Q_INVOKABLE void goWatch2();
    Q_INVOKABLE void closePub();
    Q_INVOKABLE void goDlUpdate();
    Q_INVOKABLE void closeUpdateWindow();

signals:
    void changed();
    /// Apart from the others, so that a message of the same reply is shown after it and covers it.
    void watchChanged();

private:
    void loading_message(const HttpReply& reply);
    void compareVersions(const HttpReply& reply);
    Url watchPage() const;

    const ScreenContext& m_context;
    bool m_messageShown = false;
    QString m_messageText;
    bool m_watchShown = false;
    Url m_watchPage;
    bool m_updateShown = false;
    QString m_updateText;
    Subscription m_newsRequest;
    Subscription m_versionRequest;
};

} // namespace nautelo
