#pragma once

#include "common/Result.h"
#include "common/Subscription.h"
#include "common/Url.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace nautelo {

struct HttpProgress {
    std::int64_t received = 0;
    /// Unset when the reply announces no length.
    std::optional<std::int64_t> expected;
};

/// What a server says of a body, by which a later request asks for it only if it has changed.
struct Validators {
    /// The reply's "ETag" and "Last-Modified", as sent; empty when it sent none.
    std::string etag;
    std::string lastModified;

    bool empty() const { return etag.empty() && lastModified.empty(); }
    bool operator==(const Validators&) const = default;
};

/// Whether a validator may go back to its server as it came: it holds no control character, by
/// which it could end its header and start another, and no more than 512 bytes, beyond which a
/// server may refuse the whole request. Bytes outside ASCII are the server's own and pass.
bool sendable(std::string_view validator);

/// The slowest link over which a reply must still arrive whole: a weak mobile signal at sea, some
/// 256 kbit/s.
inline constexpr std::int64_t slowLinkBytesPerSecond = 32 << 10;
/// The least time that a request has: for the connection that comes before its reply, and for a
/// short reply on a link that is poorer still.
inline constexpr std::chrono::seconds shortestTimeLimit{60};
/// Room for a reply that is only a few kilobytes: the answer to a form or a sign-in, a page that is
/// only looked at. A request that fetches more says how much.
inline constexpr std::int64_t smallReplyBytes = 1 << 20;

struct HttpRequest {
    Url url;
    /// With a body the request is a POST of the form-urlencoded type, without one a GET.
    std::optional<std::string> body;
    /// Those of the copy in hand, sent as "If-None-Match" and "If-Modified-Since".
    Validators known;
    /// A longer reply is a failure. It also sets the request's time limit, so it should hold what
    /// the request fetches with room, and no more than that.
    std::int64_t maxReplyBytes = smallReplyBytes;
    /// Called as the body of a successful reply arrives.
    std::function<void(HttpProgress)> onProgress;
};

/// How long a request may go on, however steadily its bytes come: the time that its largest reply
/// takes over the slow link, and never less than the shortest limit.
std::chrono::milliseconds timeLimit(const HttpRequest& request);

/// The body of a 2xx reply, or why there is none.
using HttpReply = Result<std::string>;

/// A reply with what its server says of it.
struct HttpUpdate {
    /// Unset when the server answered 304: the copy in hand is still current.
    std::optional<std::string> body;
    /// The reply's own. After a 304 that sends none, those of the request.
    Validators validators;
};

/// The error of a connection that could not be secured, as when a certificate is not trusted.
inline constexpr std::string_view tlsFailure = "SslHandshakeFailedError";

/// An HTTP client that verifies certificates, gives up on a silent server or a reply past its time
/// limit, and never retries.
class Http {
public:
    using Handler = std::function<void(const HttpReply&)>;
    using UpdateHandler = std::function<void(Result<HttpUpdate>)>;

    virtual ~Http() = default;

    /// Calls the handler exactly once, never inside this call, unless the handle is dropped first.
    /// A request without an address fails without touching the network. A 304 is a success only
    /// when the request gave validators.
    virtual Subscription fetch(HttpRequest request, UpdateHandler handler) = 0;

    /// The same without the validators, where a 304 is a failure like any status but 2xx.
    Subscription send(HttpRequest request, Handler handler)
    {
        return fetch(std::move(request), [handler = std::move(handler)](Result<HttpUpdate> reply) {
            if (!reply)
                return handler(reply.error());
            if (!reply->body)
                return handler(Error{"HTTP status 304"});
            handler(std::move(*reply->body));
        });
    }

    Subscription get(Url url, Handler handler)
    {
        return send({.url = std::move(url)}, std::move(handler));
    }
    Subscription post(Url url, std::string body, Handler handler)
    {
        return send({.url = std::move(url), .body = std::move(body)}, std::move(handler));
    }
};

} // namespace nautelo
