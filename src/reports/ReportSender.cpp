#include "reports/ReportSender.h"

namespace nautelo {

using enum SendOutcome::Kind;

ReportSender::ReportSender(const Platform& platform, const Endpoints& endpoints, Store& settings)
    : m_platform(platform)
    , m_endpoints(endpoints)
    , m_settings(settings)
{
}

ReportSender::~ReportSender()
{
    storeForm();
}

void ReportSender::send_to_IRD(std::optional<Observation> form)
{
    const bool pending = m_settings.isTrue(key::must_send_data);
    if (m_sending || (!form && !pending))
        return;
    m_sending = true;
    m_withForm = form.has_value();
    m_form = std::move(form);
    // Stored before it is sent, so that it survives an app that is ended in the meantime.
    if (!pending)
        storeForm();
    m_monitor =
        m_platform.connectivity.monitor([this](bool available) { onNetworkStatus(available); });
}

bool ReportSender::waitsForRetry() const
{
    // Without a service nothing can take it, however often it is tried.
    return !m_sending && m_keptOffline && !m_endpoints.observationService().empty()
           && m_settings.isTrue(key::must_send_data);
}

Subscription ReportSender::onFinished(std::function<void(SendOutcome)> handler)
{
    return m_finished.subscribe(std::move(handler));
}

void ReportSender::onNetworkStatus(bool available)
{
    m_monitor.reset();
    if (m_endpoints.observationService().empty())
        finish(NoService);
    else if (!available)
        finish(Offline);
    else
        sendPending();
}

void ReportSender::sendPending()
{
    post(pendingReport(m_settings).value_or(Observation{}), [this](bool accepted) {
        if (!m_form) {
            if (accepted)
                clearPendingReport(m_settings);
            finish(accepted ? Accepted : NotAccepted);
        } else if (accepted) {
            storeForm();
            sendPending();
        } else {
            sendForm(*m_form);
        }
    });
}

/// Sends it past a pending report that could not go, which stays unless the form fails too.
void ReportSender::sendForm(const Observation& form)
{
    post(form, [this](bool accepted) {
        if (accepted)
            m_form.reset();
        finish(accepted ? Accepted : NotAccepted);
    });
}

void ReportSender::post(const Observation& report, std::function<void(bool accepted)> done)
{
    const auto onReply = [this, done = std::move(done)](const HttpReply& reply) {
        m_platform.debug.trace(reply ? *reply : "Report not sent: " + reply.error().message);
        done(static_cast<bool>(reply));
    };
    m_request = m_platform.http.post(m_endpoints.observationService(), toJson(report), onReply);
}

void ReportSender::storeForm()
{
    if (const auto form = std::exchange(m_form, std::nullopt))
        savePendingReport(m_settings, *form);
}

void ReportSender::finish(SendOutcome::Kind kind)
{
    storeForm();
    m_sending = false;
    // Whatever waits now has failed in this run, unless it is a form just kept offline.
    m_keptOffline = kind == Offline && m_withForm;
    const bool pending = m_settings.isTrue(key::must_send_data);
    m_finished.notify(
        {.kind = kind, .stillPending = pending, .unsaved = pending && !m_settings.save()});
}

} // namespace nautelo
