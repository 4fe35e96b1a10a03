#pragma once

#include "platform/Platform.h"
#include "reserves/Data.h"

namespace nautelo {

/// Follows the position for the whole run, and tells its owner of each reserve that holds a fix.
class GeolocationTest {
public:
    /// The position source loads a plug-in, which must wait until the app is up.
    static constexpr std::chrono::seconds startDelay{2};

    explicit GeolocationTest(const Platform& platform);

    /// `log` receives trace lines, and `showNotification` one call for each hit.
    void setUpTextField(std::string& log, std::function<void()> showNotification);

private:
    void start();
    void geoStatusHandler();
    void geoUpdateHandler(GeoPoint fix);
    void checkGPSIcon(GeoPoint fix);
    void logMe(const std::string& text);

    const Platform& m_platform;
    Data m_data;
    std::string* m_log = nullptr;
    std::function<void()> m_showNotification;
    Subscription m_start;
    Subscription m_status;
    Subscription m_updates;
};

} // namespace nautelo
