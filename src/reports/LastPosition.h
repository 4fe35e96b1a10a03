#pragma once

#include "common/Signal.h"
#include "platform/Platform.h"

#include <cstdint>

namespace nautelo {

/// The last fix that the distress screen or the report has seen. It is kept from run to run.
class LastPosition {
public:
    LastPosition(const Platform& platform, Store& settings);

    /// Unset until a first fix has been stored.
    std::optional<GeoPoint> point() const;
    /// Why the user may not be there, in words for them. Empty while fixes are arriving.
    std::string warning() const;
    /// How old the fix is when `warning` says that it is, in words that follow "point GPS":
    /// "d'il y a 12 min", "d'une session précédente". Empty otherwise, and when there is none.
    std::string ageOfFix() const;
    Subscription onChanged(std::function<void()> handler);

    /// Stores every fix until the handle is dropped.
    Subscription watch();

private:
    void GeoData(GeoPoint fix);
    /// Of a fix of this run, in whole minutes.
    std::int64_t minutesOld() const;

    const Platform& m_platform;
    Store& m_settings;
    /// Unset for a fix of an earlier run, whose age is unknown.
    std::optional<Instant> m_receivedAt;
    Signal<> m_changed;
};

} // namespace nautelo
