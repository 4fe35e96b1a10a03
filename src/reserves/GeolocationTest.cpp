/*
 * Waits out the start delay, loads the reserve outlines from the app package, then logs each fix
 * and tests it against the areas, calling the owner back on a hit. Nothing is watched when
 * positions are unsupported or the outlines cannot be read.
 */
#include "reserves/GeolocationTest.h"

#include "common/Numbers.h"

namespace nautelo {

GeolocationTest::GeolocationTest(const Platform& platform)
    : m_platform(platform)
    , m_start(platform.clock.after(startDelay, [this] { start(); }))
{
}

void GeolocationTest::setUpTextField(std::string& log, std::function<void()> showNotification)
{
    // Only the address is kept, so the string must outlive this object.
    m_log = &log;
    m_showNotification = std::move(showNotification);
}

void GeolocationTest::start()
{
    if (!m_platform.position.isSupported())
        return;
    const auto text = m_platform.package.read(Data::packagedFile);
    auto data = text ? Data::parse(*text) : text.error();
    if (!data)
        return m_platform.debug.trace("No reserve outlines: " + data.error().message);

    m_data = std::move(*data);
    m_status = m_platform.position.onMutedChanged([this] { geoStatusHandler(); });
    // The subscription above reports changes only, so the present state has to be read by hand;
    // without this call the watch would not begin until the muted state changed.
    geoStatusHandler();
}

void GeolocationTest::geoStatusHandler()
{
    if (m_platform.position.isMuted())
        return m_updates.reset();
    m_updates = m_platform.position.watch(Position::defaultInterval,
                                          [this](GeoPoint fix) { geoUpdateHandler(fix); });
}

void GeolocationTest::geoUpdateHandler(GeoPoint fix)
{
    logMe("latitude: " + shortestDecimal(fix.latitude)
          + ", longitude: " + shortestDecimal(fix.longitude));
    checkGPSIcon(fix);
}

void GeolocationTest::checkGPSIcon(GeoPoint fix)
{
    logMe("totalRegion:" + std::to_string(m_data.areas().size()));
    // Hits are not remembered: a fix inside two overlapping areas calls back twice, and a user who
    // stays inside is reported again at the next fix.
    for (const auto& [field, polygon] : m_data.areas()) {
        if (isUserIntersect(fix, polygon) && m_showNotification)
            m_showNotification();
    }
}

void GeolocationTest::logMe(const std::string& text)
{
    if (m_log)
        *m_log += text + '\n';
}

} // namespace nautelo
