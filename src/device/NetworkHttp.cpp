/*
 * Each fetch turns an HttpRequest into a Qt network request and ties a Transfer to its reply. The
 * reply's signals feed the Transfer, which gathers the body and watches two time limits.
 * Completion, failure and timeout all leave through end, which stops the transfer before it calls
 * the handler, so the handler runs at most once. Dropping the returned subscription takes the same
 * way out but leaves the handler uncalled.
 */
#include "device/NetworkHttp.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace nautelo {
namespace {

/// A validator is sent back as it came, so one that could break the request's lines is dropped.
std::string validatorOf(const QNetworkReply& reply, const char* header)
{
    // A header that is absent reads as empty bytes, so the result is an empty string either way.
    const QByteArray value = reply.rawHeader(header).trimmed();
    const std::string_view bytes(value.constData(), value.size());
    return sendable(bytes) ? std::string(bytes) : std::string();
}

/// One request under way. It lives as long as its reply, which deletes it.
class Transfer final : public QObject {
public:
    Transfer(QNetworkReply* reply, Clock& clock, HttpRequest request, Http::UpdateHandler handler)
        : QObject(reply)
        , m_reply(reply)
        , m_clock(clock)
        , m_request(std::move(request))
        , m_handler(std::move(handler))
    {
        // The arrival of the headers counts as a sign of life, even before the first byte of the
        // body.
        connect(reply, &QNetworkReply::metaDataChanged, this, &Transfer::restartStallTimer);
        connect(reply, &QNetworkReply::readyRead, this, &Transfer::onData);
        connect(reply, &QNetworkReply::finished, this, &Transfer::onFinished);
        restartStallTimer();
        // Each byte restarts the stall timer, so a server that sends one now and then would hold
        // the request open for ever without this one.
        m_timeLimit =
            m_clock.after(timeLimit(m_request), [this] { end(Error{"the reply took too long"}); });
    }

    // Ends the transfer without a word to the handler. It may run twice, as when a handler drops
    // its subscription after end has come through here: the second call does nothing.
    void cancel()
    {
        if (std::exchange(m_ended, true))
            return;
        m_stallTimer.reset();
        m_timeLimit.reset();
        // From here no signal of the reply gets through, so hanging up cannot come back as a
        // failed request. Deletion waits for the event loop, because this may run inside a signal
        // of that same reply.
        m_reply->disconnect(this);
        m_reply->deleteLater(); // Which also hangs up.
    }

private:
    void restartStallTimer()
    {
        m_stallTimer = m_clock.after(NetworkHttp::stallLimit,
                                     [this] { end(Error{"the server stopped answering"}); });
    }

    // A 304 counts only when the request named a validator. Without one there is no earlier copy
    // to fall back on, and status reports it as an error.
    bool notModified() const
    {
        const auto code = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        return code.isValid() && code.toInt() == 304 && !m_request.known.empty();
    }

    /// Qt's own error texts quote the address, so they are not used.
    Status status() const
    {
        // A "file" address has no status code, so there the reply's error alone decides. With a
        // code, 204 / 100 is 2 and passes, while 302 / 100 is 3 and fails, as an unfollowed
        // redirect of a POST must.
        const auto code = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (code.isValid() && code.toInt() / 100 != 2 && !notModified())
            return Error{"HTTP status " + std::to_string(code.toInt())};
        if (m_reply->error() == QNetworkReply::NoError)
            return Done{};
        if (m_reply->error() == QNetworkReply::SslHandshakeFailedError)
            return Error{std::string(tlsFailure)};
        // The key is null for a value the enumeration does not name, hence the fallback text.
        const char* name =
            QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(m_reply->error());
        return Error{name ? name : "network error"};
    }

    // Status comes first, so the text of an error page never enters the body. The length is tested
    // before the append: with a limit of 100 and 90 bytes held, 11 more are refused and 10 are
    // taken.
    Status takeData()
    {
        if (auto current = status(); !current)
            return current;
        const QByteArray bytes = m_reply->readAll();
        if (std::ssize(m_body) + bytes.size() > m_request.maxReplyBytes)
            return Error{"the reply is too long"};
        m_body.append(bytes.constData(), bytes.size());
        return Done{};
    }

    void onData()
    {
        if (const auto taken = takeData(); !taken)
            return end(taken.error());
        // This comes before the progress call, which may cancel the transfer: a timer started
        // afterwards would run on for a request that has ended.
        restartStallTimer();
        if (!m_request.onProgress)
            return;
        HttpProgress progress{.received = std::ssize(m_body)};
        const auto length = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        // A missing length reads as 0. That, or a length below what has already arrived, leaves
        // the expected size unset.
        if (length > 0 && length >= progress.received)
            progress.expected = length;
        m_request.onProgress(progress);
    }

    // Runs for failures too, which takeData turns into an error. It also collects bytes that came
    // with no readyRead of their own.
    void onFinished()
    {
        if (const auto taken = takeData(); !taken)
            return end(taken.error());
        HttpUpdate update{
            .validators = {validatorOf(*m_reply, "ETag"), validatorOf(*m_reply, "Last-Modified")}};
        // A 304 leaves the body unset, which tells the caller to keep its copy. If the server did
        // not repeat its validators, the known ones are handed back, so the next request can still
        // be conditional.
        if (!notModified())
            update.body = std::move(m_body);
        else if (update.validators.empty())
            update.validators = m_request.known;
        end(std::move(update));
    }

    void end(Result<HttpUpdate> outcome)
    {
        if (m_ended)
            return;
        // Cancelling first lets the handler drop its subscription freely. This object outlasts the
        // call, since its deletion is only scheduled.
        cancel();
        m_handler(std::move(outcome));
    }

    QNetworkReply* m_reply;
    Clock& m_clock;
    HttpRequest m_request;
    Http::UpdateHandler m_handler;
    std::string m_body;
    Subscription m_stallTimer;
    Subscription m_timeLimit;
    bool m_ended = false;
};

} // namespace

NetworkHttp::NetworkHttp(Clock& clock)
    : m_clock(clock)
{
}

// Defined here because the header only declares QNetworkAccessManager, and unique_ptr needs the
// whole type to delete it.
NetworkHttp::~NetworkHttp() = default;

Subscription NetworkHttp::fetch(HttpRequest request, UpdateHandler handler)
{
    // The error goes through the clock, so the caller gets a subscription here too and can drop it
    // before the handler runs.
    if (request.url.empty())
        return m_clock.after({}, [handler] { handler(Error{"no address is set"}); });
    if (!m_network)
        m_network = std::make_unique<QNetworkAccessManager>();

    QNetworkRequest wire(QUrl::fromEncoded(QByteArray::fromStdString(request.url)));
    wire.setHeader(QNetworkRequest::UserAgentHeader,
                   "Nautelo/" + QCoreApplication::applicationVersion());
    const auto& [etag, lastModified] = request.known;
    if (!etag.empty())
        wire.setRawHeader("If-None-Match", QByteArray::fromStdString(etag));
    if (!lastModified.empty())
        wire.setRawHeader("If-Modified-Since", QByteArray::fromStdString(lastModified));
    QNetworkReply* reply = nullptr;
    if (request.body) {
        wire.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        // A redirect would turn the POST into a GET, whose success says nothing about the body.
        wire.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          QNetworkRequest::ManualRedirectPolicy);
        reply = m_network->post(wire, QByteArray::fromStdString(*request.body));
    } else {
        reply = m_network->get(wire);
    }

    // The request is moved only now, after its address, validators and body have been read. The
    // pointer turns null once the reply has gone, which makes a late drop of the subscription
    // harmless.
    const QPointer transfer = new Transfer(reply, m_clock, std::move(request), std::move(handler));
    return Subscription([transfer] {
        if (transfer)
            transfer->cancel();
    });
}

} // namespace nautelo
