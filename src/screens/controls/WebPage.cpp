#include "screens/controls/WebPage.h"

#include "screens/QtText.h"

namespace nautelo {

WebPage::WebPage(Clock& clock)
    : m_clock(clock)
{
}

void WebPage::load(const Url& url)
{
    m_url = QUrl::fromEncoded(QByteArray::fromStdString(url));
    m_loading = true;
    m_scriptHandlers.clear();
    loadProgressed();
    emit changed();
}

void WebPage::run(std::string_view script, ScriptHandler done)
{
    constexpr std::string_view scheme = "javascript:";
    if (script.starts_with(scheme))
        script.remove_prefix(scheme.size());
    ++m_lastScriptId;
    if (done)
        m_scriptHandlers[m_lastScriptId] = std::move(done);
    emit scriptRequested(m_lastScriptId, qt(script));
}

void WebPage::loadProgressed()
{
    if (m_loading)
        m_stallTimer = m_clock.after(stallLimit, [this] { loadFailed(m_url, "timeout"); });
}

void WebPage::loadSucceeded(const QUrl& url)
{
    if (endLoad(url))
        emit loaded();
}

void WebPage::loadFailed(const QUrl& url, const QString& errorType)
{
    if (endLoad(url))
        emit failed(errorType);
}

bool WebPage::endLoad(const QUrl& url)
{
    // The end of a server's page can be reported after a local one has been asked for in its place.
    if (!m_loading || url.isLocalFile() != m_url.isLocalFile())
        return false;
    m_loading = false;
    m_stallTimer.reset();
    emit changed();
    return true;
}

bool WebPage::mayNavigateTo(const QUrl& url)
{
    if (m_loading)
        return true; // The page itself, or a redirect on the way to it.
    emit navigationStarted(url);
    return false;
}

void WebPage::scriptEnded(int id, const QString& title)
{
    if (auto handler = m_scriptHandlers.extract(id))
        handler.mapped()(title.toStdString());
}

} // namespace nautelo
