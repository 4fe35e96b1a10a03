#pragma once

#include "platform/Clock.h"
#include "platform/Http.h"

#include <memory>

class QNetworkAccessManager;

namespace nautelo {

/// HTTP over Qt Network. It also reads "file" addresses, which is how the packaged site answers.
class NetworkHttp final : public Http {
public:
    /// How long a server may stay silent.
    static constexpr std::chrono::seconds stallLimit{15};

    explicit NetworkHttp(Clock& clock);
    ~NetworkHttp() override;

    Subscription fetch(HttpRequest request, UpdateHandler handler) override;

private:
    Clock& m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace nautelo
