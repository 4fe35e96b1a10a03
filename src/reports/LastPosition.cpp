#include "reports/LastPosition.h"

#include "settings/Keys.h"

namespace nautelo {

LastPosition::LastPosition(const Platform& platform, Store& settings)
    : m_platform(platform)
    , m_settings(settings)
{
}

std::optional<GeoPoint> LastPosition::point() const
{
    const auto latitude = m_settings.get(key::Userlatitude);
    const auto longitude = m_settings.get(key::Userlongitude);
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
    const auto age =
        std::chrono::floor<std::chrono::minutes>(m_platform.clock.now() - *m_receivedAt).count();
    if (age < 1)
        return {};
    return "Dernier point GPS reçu il y a "
           + (age < 120 ? std::to_string(age) + " min." : std::to_string(age / 60) + " h.");
}

Subscription LastPosition::onChanged(std::function<void()> handler)
{
    return m_changed.subscribe(std::move(handler));
}

Subscription LastPosition::watch()
{
    return m_platform.position.watch(Position::defaultInterval,
                                     [this](GeoPoint fix) { GeoData(fix); });
}

void LastPosition::GeoData(GeoPoint fix)
{
    m_settings.set(key::Userlatitude, fix.latitude);
    m_settings.set(key::Userlongitude, fix.longitude);
    m_receivedAt = m_platform.clock.now();
    m_changed.notify();
}

} // namespace nautelo
