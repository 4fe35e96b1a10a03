#pragma once

#include "platform/Clock.h"
#include "platform/Connectivity.h"
#include "platform/Http.h"

namespace nautelo {

/// Takes the network to be up when a known page starts to arrive in time.
class ProbeConnectivity final : public Connectivity {
public:
    static constexpr std::chrono::seconds patience{2};
    static constexpr std::chrono::seconds pause{10};

    ProbeConnectivity(Http& http, Clock& clock, Url page);

    Subscription monitor(Handler handler) override;

private:
    class Monitor;

    Http& m_http;
    Clock& m_clock;
    Url m_page;
};

} // namespace nautelo
