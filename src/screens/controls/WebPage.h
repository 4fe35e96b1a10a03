#pragma once

#include "common/Url.h"
#include "platform/Clock.h"

#include <QObject>
#include <QUrl>
#include <QtQmlIntegration/qqmlintegration.h>

#include <map>

namespace nautelo {

/// A page in an embedded browser, as a screen sees it. `WebView` draws it. Once loaded, the page
/// stays: every navigation that it starts is reported and cancelled.
class WebPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by a screen")
    Q_PROPERTY(QUrl url MEMBER m_url NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)

public:
    using ScriptHandler = std::function<void(const std::string& title)>;

    /// How long a load may go without progress.
    static constexpr std::chrono::seconds stallLimit{15};

    explicit WebPage(Clock& clock);

    /// Ends with `loaded` or `failed`, once.
    void load(const Url& url);
    /// Runs a script, or a "javascript:" address, and then hands over the page's title.
    void run(std::string_view script, ScriptHandler done = {});

    // What the browser reports.
    Q_INVOKABLE void loadProgressed();
    Q_INVOKABLE void loadSucceeded(const QUrl& url);
    Q_INVOKABLE void loadFailed(const QUrl& url, const QString& errorType);
    Q_INVOKABLE bool mayNavigateTo(const QUrl& url);
    Q_INVOKABLE void scriptEnded(int id, const QString& title);

signals:
    void changed();
    void loaded();
    void failed(const QString& errorType);
    void navigationStarted(const QUrl& url);
    void scriptRequested(int id, const QString& script);

private:
    bool endLoad(const QUrl& url);

    Clock& m_clock;
    QUrl m_url;
    bool m_loading = false;
    Subscription m_stallTimer;
    int m_lastScriptId = 0;
    std::map<int, ScriptHandler> m_scriptHandlers;
};

} // namespace nautelo
