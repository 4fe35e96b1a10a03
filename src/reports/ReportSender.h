#pragma once

#include "common/Signal.h"
#include "platform/Platform.h"
#include "reports/Observation.h"
#include "settings/Endpoints.h"

namespace nautelo {

/// How a send ended, for the form if there was one and else for the pending report.
struct SendOutcome {
    enum class Kind { Accepted, Offline, NotAccepted, NoService };

    Kind kind = Kind::Accepted;
    /// A report still waits. After an accepted form, it is the earlier one.
    bool stillPending = false;
    /// It could not be written to storage, and will last only as long as this run.
    bool unsaved = false;
};

/// Takes reports to the observation service, and keeps as pending the one that cannot go. A send
/// outlives the report screen.
class ReportSender {
public:
    ReportSender(const Platform& platform, const Endpoints& endpoints, Store& settings);
    ReportSender(const ReportSender&) = delete;
    ~ReportSender();

    /// Tries the pending report if there is one, then the form if one is given. Does nothing while
    /// a send is under way.
    void send_to_IRD(std::optional<Observation> form = std::nullopt);

    bool isSending() const { return m_sending; }
    /// A report waits that was kept for want of a network, in an earlier visit or run, a service
    /// is set to take it, and no attempt at it has failed in this run since. Trying it again may
    /// then get it through.
    bool waitsForRetry() const;
    Subscription onFinished(std::function<void(SendOutcome)> handler);

private:
    void onNetworkStatus(bool available);
    void sendPending();
    void sendForm(const Observation& form);
    void post(const Observation& report, std::function<void(bool accepted)> done);
    void storeForm();
    void finish(SendOutcome::Kind kind);

    const Platform& m_platform;
    const Endpoints& m_endpoints;
    Store& m_settings;
    bool m_sending = false;
    bool m_withForm = false;
    /// A report waiting at start-up may have been kept offline in an earlier run.
    bool m_keptOffline = true;
    /// The form, for as long as an earlier report has its place in the store.
    std::optional<Observation> m_form;
    Subscription m_monitor;
    Subscription m_request;
    Signal<SendOutcome> m_finished;
};

} // namespace nautelo
