#pragma once

#include "reports/DistressAlert.h"
#include "reports/ReportSender.h"
#include "reserves/GeolocationTest.h"
#include "screens/PermissionRequests.h"
#include "screens/ScreenContext.h"
#include "screens/StageWindow.h"
#include "screens/charts/ChartPanels.h"
#include "screens/map/MapServices.h"
#include "screens/splash/StartupProbe.h"
#include "screens/weather/OnlineExtras.h"
#include "settings/PackagedDefaults.h"
#include "tides/TideTables.h"

namespace nautelo {

/// The app for the length of a run: owns the services and the shared state, knows how to make each
/// screen, and starts on the splash.
class DocumentClass {
public:
    DocumentClass(const Platform& platform, Config config);
    ~DocumentClass();

    Navigator& navigator() { return m_navigator; }
    QQuickWindow& window() { return m_window; }
    const SharedState& shared() const { return m_shared; }

private:
    /// Registers a screen whose constructor takes the context and then `arguments`, which are kept
    /// by value unless wrapped in std::ref.
    template <typename ScreenType, typename... Arguments>
    void add(ScreenId id, const char* view, Arguments... arguments);

    void addHomeScreens();
    void addWeatherScreens();
    void addMapScreens();
    void addReportScreens();
    void addGuideScreens();
    void prepareViewsOnHome();

    const Config m_config;
    const Endpoints m_endpoints;
    const PackagedDefaults m_defaults;
    SharedState m_shared;
    Navigator m_navigator;
    const ScreenContext m_context;

    // Start-up.
    StartupProbe m_probe;
    PermissionRequests m_permissions;

    // Tides and wind.
    TideTables m_tideTables;
    ChartProcessors m_chartProcessors{m_context};

    // Weather and news, and the timer that brings back a report kept offline.
    ReportSender m_reports{m_context.platform, m_endpoints, m_context.settings};
    OnlineExtras::Services m_onlineServices{m_context, m_reports};

    // The reserve map.
    GeolocationTest m_geoMy{m_context.platform};
    MapServices m_mapServices{m_context};

    // Alerts and reports.
    LastPosition m_lastPosition{m_context.platform, m_context.settings};
    DistressAlert m_alert{m_context.platform, m_config, m_endpoints, m_context.settings,
                          m_lastPosition};

    StageWindow m_window;
    QMetaObject::Connection m_homeEntered;
};

} // namespace nautelo
