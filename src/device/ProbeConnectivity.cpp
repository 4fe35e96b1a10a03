/*
 * Polls one page for as long as a subscription lives and passes on only changes of the result.
 * Each probe ends in report, which plans the next one.
 */
#include "device/ProbeConnectivity.h"

#include <memory>

namespace nautelo {

class ProbeConnectivity::Monitor {
public:
    Monitor(const ProbeConnectivity& owner, Handler handler)
        : m_owner(owner)
        , m_handler(std::move(handler))
    {
        probe();
    }

private:
    void probe()
    {
        m_timer = m_owner.m_clock.after(patience, [this] { report(false); });
        m_request = m_owner.m_http.send(
            {.url = m_owner.m_page, .onProgress = [this](HttpProgress) { report(true); }},
            [this](const HttpReply& reply) { report(static_cast<bool>(reply)); });
    }

    // The first of progress, reply and timeout decides. Dropping the request and replacing the
    // timer silences the other two.
    void report(bool available)
    {
        m_request.reset();
        m_timer = m_owner.m_clock.after(pause, [this] { probe(); });
        // An empty status differs from false as well, so the first result is passed on whatever it
        // is.
        if (std::exchange(m_status, available) != available)
            Handler{m_handler}(available); // On a copy: the handler may end this monitor.
    }

    // Held by reference, so the owner must outlive its monitors.
    const ProbeConnectivity& m_owner;
    Handler m_handler;
    std::optional<bool> m_status;
    Subscription m_request;
    Subscription m_timer;
};

ProbeConnectivity::ProbeConnectivity(Http& http, Clock& clock, Url page)
    : m_http(http)
    , m_clock(clock)
    , m_page(std::move(page))
{
}

Subscription ProbeConnectivity::monitor(Handler handler)
{
    return Subscription([monitor = std::make_shared<Monitor>(*this, std::move(handler))]() mutable {
        monitor.reset();
    });
}

} // namespace nautelo
