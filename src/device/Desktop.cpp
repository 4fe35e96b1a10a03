/*
 * Connects the launcher, permission and debug interfaces to Qt and the desktop. Opening a link
 * first asks whether its scheme has a handler, and a text message goes the same way once it has
 * been made into a link.
 */
#include "device/Desktop.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QProcess>
#include <QUrl>

namespace nautelo {
namespace {

Q_LOGGING_CATEGORY(traces, "nautelo")

/// The desktop's launcher starts whether or not anything can take the link, so ask beforehand.
bool hasHandler(const std::string& scheme)
{
    if (scheme.empty())
        return false;
    if ((scheme == "http" || scheme == "https") && !qEnvironmentVariableIsEmpty("BROWSER"))
        return true;
    constexpr int patienceMs = 2000;
    QProcess query;
    query.start("xdg-mime",
                {"query", "default", "x-scheme-handler/" + QString::fromStdString(scheme)});
    // Blocks the calling thread for up to two seconds; a timeout, an xdg-mime that cannot start
    // and empty output all count as no handler.
    return query.waitForFinished(patienceMs) && !query.readAllStandardOutput().trimmed().isEmpty();
}

} // namespace

bool DesktopLauncher::open(const Url& url)
{
    return hasHandler(schemeOf(url))
           && QDesktopServices::openUrl(QUrl::fromEncoded(QByteArray::fromStdString(url)));
}

bool DesktopLauncher::composeSms(std::string_view number, std::string_view text)
{
    return open(smsLink(number, text));
}

DesktopPermissions::DesktopPermissions(Clock& clock)
    : m_clock(clock)
{
}

Subscription DesktopPermissions::request(Permission, std::function<void(bool)> answer)
{
    // The answer goes through the clock with a zero delay, under the subscription returned here.
    return m_clock.after({}, [answer = std::move(answer)] { answer(true); });
}

void LogOutput::trace(std::string_view line)
{
    qCInfo(traces).noquote() << QString::fromUtf8(line.data(), std::ssize(line));
}

} // namespace nautelo
