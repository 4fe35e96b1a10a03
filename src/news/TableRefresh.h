#pragma once

#include "common/Signal.h"
#include "platform/Platform.h"
#include "settings/Endpoints.h"

namespace nautelo {

/// Keeps the stored tide-times table in step with the one on the maker's server.
class TableRefresh {
public:
    /// The table has some 7 MB for eight years; this leaves room for twenty.
    static constexpr std::int64_t maxTableBytes = 16 << 20;

    TableRefresh(const Platform& platform, const Endpoints& endpoints);

    /// Starts a refresh. A failure leaves the stored table as it was, and is only traced.
    void checking_Files();
    /// Tells of each new table, once it is stored.
    Subscription onReplaced(std::function<void()> handler);

private:
    /// The request that a refresh is waiting for, if any.
    using Request = std::optional<Subscription>;

    void checkXMLVersion(Request& request);
    void compareVersions(const HttpUpdate& reply);
    void downloadXML(Request& request);
    void store(const HttpUpdate& reply);
    void stopForWantOfRoom();
    /// Unset when the stored copy is missing or damaged.
    std::optional<std::string> storedVersion(std::string_view serverCopy);
    /// What the server said of the stored copy; empty unless they were written for that very file.
    Validators storedValidators() const;
    void keepValidators(const Validators& validators);

    const Platform& m_platform;
    const Endpoints& m_endpoints;
    Signal<> m_replaced;

    /// Set once a table could not be stored for want of room. Until the app starts again, a refresh
    /// would only download the table to throw it away, so none starts and the one under way ends.
    bool m_noRoom = false;

    /// The table has some 7 MB, so it is read again only when its file has changed.
    std::optional<FileInfo> m_knownFile;
    std::optional<std::string> m_knownVersion;

    /// On a slow link the oldest refresh must get to its end, yet refreshes must not pile up in
    /// the way of other requests: a third one takes the second one's place.
    Request m_oldest;
    Request m_newest;
};

} // namespace nautelo
