/*
 * Asks the maker's server for news and for the latest version, in two separate requests, and
 * raises a notice for what the replies hold. Each request is kept in its own subscription member,
 * and its reply comes back to a handler of this object. The close and go methods lower the notices
 * again. A reply that fails or cannot be read raises none.
 */
#include "screens/weather/Notices.h"

#include "news/LatestVersion.h"
#include "news/News.h"
#include "screens/QtText.h"

#include <QCoreApplication>

namespace nautelo {

Notices::Notices(const ScreenContext& context)
    : m_context(context)
{
}

void Notices::checkingMessage()
{
    const Store& settings = m_context.settings;
    const Url url = m_context.endpoints.newsMessages(language(settings),
                                                     isNorthernCity(settings.text(key::theCity)));
    m_newsRequest =
        m_context.platform.http.send({.url = url, .maxReplyBytes = maxNoticeBytes},
                                     [this](const HttpReply& reply) { loading_message(reply); });
}

void Notices::loading_message(const HttpReply& reply)
{
    if (!reply)
        return m_context.platform.debug.trace("ioErrorHandler: " + reply.error().message);
    const auto news = readNews(*reply);
    if (!news)
        return;

    // Takes the settings as well as the news, since what was already seen is left out.
    const UnseenNews unseen = takeUnseenNews(*news, m_context.settings);
    // The two parts are independent: one reply may raise both notices, one or none.
    if (unseen.watchPage) {
        m_watchPage = *unseen.watchPage;
        m_watchShown = true;
        emit watchChanged();
    }
    if (unseen.message) {
        m_messageText = qt(*unseen.message);
        m_messageShown = true;
        emit changed();
    }
}

void Notices::checkIfUpdateAvailable()
{
    if (m_context.shared.alreadyToldNewVersion)
        return;
    const Url url = m_context.endpoints.versionNotice(language(m_context.settings));
    m_versionRequest =
        m_context.platform.http.send({.url = url, .maxReplyBytes = maxNoticeBytes},
                                     [this](const HttpReply& reply) { compareVersions(reply); });
}

void Notices::compareVersions(const HttpReply& reply)
{
    // A failed request is turned into the same result type as an unreadable reply, so the next
    // test covers both. Versions are compared as text, for equality only.
    const auto latest = reply ? readLatestVersion(*reply, m_context.config.isIOS()) : reply.error();
    if (!latest || qt(latest->version) == QCoreApplication::applicationVersion())
        return;
    m_updateText = qt(latest->news);
    m_updateShown = true;
    emit changed();
}

void Notices::closeMessage()
{
    m_messageShown = false;
    emit changed();
}

void Notices::goWatch2()
{
    closePub();
    m_context.platform.launcher.open(watchPage());
}

void Notices::closePub()
{
    m_watchShown = false;
    emit watchChanged();
}

void Notices::goDlUpdate()
{
    m_context.platform.launcher.open(m_context.endpoints.storePage());
    m_updateShown = false;
    emit changed();
}

void Notices::closeUpdateWindow()
{
    // Only this refusal silences the check for later home entries; `goDlUpdate` leaves the flag
    // alone, so the notice can return after a visit to the store.
    m_context.shared.alreadyToldNewVersion = true;
    m_updateShown = false;
    emit changed();
}

Url Notices::watchPage() const
{
    // On Android the page comes from the endpoints, and the one in the news reply is not used.
    return m_context.config.isAndroid() ? m_context.endpoints.androidWatchPage() : m_watchPage;
}

} // namespace nautelo
