/*
 * Keeps the latest GPS fix and words how far it can be relied on. The coordinates live in the
 * settings, while the time of reception is held in memory only. A stored point without a time
 * therefore comes from an earlier run, and both texts tell that case apart from a missing point
 * and from one that has aged.
 */
#include "reports/LastPosition.h"

#include "settings/Keys.h"

namespace nautelo {
namespace {

/// "12 min", or "3 h" from two hours on.
std::string durationText(std::int64_t minutes)
{
    // Hours are cut, not rounded: 119 gives "119 min", while 120 and 179 both give "2 h".
    return minutes < 120 ? std::to_string(minutes) + " min" : std::to_string(minutes / 60) + " h";
}

} // namespace

LastPosition::LastPosition(const Platform& platform, Store& settings)
    : m_platform(platform)
    , m_settings(settings)
{
}

std::optional<GeoPoint> LastPosition::point() const
{
    const auto latitude = m_settings.get(key::Userlatitude);
    const auto longitude = m_settings.get(key::Userlongitude);
    // Half a position counts as none.
    if (!latitude || !longitude)
        return std::nullopt;
    return GeoPoint{*latitude, *longitude};
}

std::string LastPosition::warning() const
{
    if (!point())
        return "Aucun point GPS reçu\u00A0: votre position est inconnue.";
    if (!m_receivedAt)
        return "Aucun point GPS reçu depuis l’ouverture de Nautelo\u00A0: cette position est "
               "ancienne.";
    const auto age = minutesOld();
    // Under one whole minute there is no warning, so fixes that keep arriving keep it empty.
    return age < 1 ? "" : "Dernier point GPS reçu il y a " + durationText(age) + '.';
}

std::string LastPosition::ageOfFix() const
{
    // A straight apostrophe, so that an SMS stays in the plain alphabet and holds more.
    if (!point())
        return {};
    if (!m_receivedAt)
        return "d'une session précédente";
    const auto age = minutesOld();
    return age < 1 ? "" : "d'il y a " + durationText(age);
}

Subscription LastPosition::onChanged(std::function<void()> handler)
{
    return m_changed.subscribe(std::move(handler));
}

Subscription LastPosition::watch()
{
    // The callback holds this object, which must outlive the returned handle.
    return m_platform.position.watch(Position::defaultInterval,
                                     [this](GeoPoint fix) { GeoData(fix); });
}

std::int64_t LastPosition::minutesOld() const
{
    // Requires m_receivedAt to be set; both callers return earlier when it is not.
    return std::chrono::floor<std::chrono::minutes>(m_platform.clock.now() - *m_receivedAt).count();
}

void LastPosition::GeoData(GeoPoint fix)
{
    m_settings.set(key::Userlatitude, fix.latitude);
    m_settings.set(key::Userlongitude, fix.longitude);
    // Stamped before the notification, so that a handler asking for the warning sees the new fix
    // as fresh.
    m_receivedAt = m_platform.clock.now();
    m_changed.notify();
}

} // namespace nautelo
