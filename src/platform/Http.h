#pragma once

#include "common/Result.h"
#include "common/Subscription.h"
#include "common/Url.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace nautelo {

struct HttpProgress {
    std::int64_t received = 0;
    /// Unset when the reply announces no length.
    std::optional<std::int64_t> expected;
};

struct HttpRequest {
    Url url;
    /// With a body the request is a POST of the form-urlencoded type, without one a GET.
    std::optional<std::string> body;
    /// A longer reply is a failure.
    std::int64_t maxReplyBytes = 32 << 20;
    /// Called as the body of a successful reply arrives.
    std::function<void(HttpProgress)> onProgress;
};

/// The body of a 2xx reply, or why there is none.
using HttpReply = Result<std::string>;

/// The error of a connection that could not be secured, as when a certificate is not trusted.
inline constexpr std::string_view tlsFailure = "SslHandshakeFailedError";

/// An HTTP client that verifies certificates, gives up on a silent server and never retries.
class Http {
public:
    using Handler = std::function<void(const HttpReply&)>;

    virtual ~Http() = default;

    /// Calls the handler exactly once, never inside this call, unless the handle is dropped first.
    /// A request without an address fails without touching the network.
    virtual Subscription send(HttpRequest request, Handler handler) = 0;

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
