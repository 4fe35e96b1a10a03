/*
 * Builds the whole app in one constructor: the members first, in the order of the header, then the
 * table of screens, then the start on the splash. The add...Screens methods pass through `add`,
 * which gives the navigator a factory for an id and a view, so no screen exists until the
 * navigator calls its factory. Each factory hands its screen `m_context` and references to the
 * services that it needs. Later work runs from two Qt connections, one that prepares views and one
 * that saves the stores.
 */
#include "app/DocumentClass.h"

#include "screens/distress/DistressScreen.h"
#include "screens/guides/PagePresenter.h"
#include "screens/guides/YearlyCalendarScreen.h"
#include "screens/home/HomeScreen.h"
#include "screens/map/MapEntryScreen.h"
#include "screens/map/MapScreen.h"
#include "screens/map/MapSettingsScreen.h"
#include "screens/map/MapTutorialScreen.h"
#include "screens/profile/ProfileScreen.h"
#include "screens/report/ReportScreen.h"
#include "screens/splash/SplashScreen.h"
#include "screens/weather/SecondMenuScreen.h"
#include "screens/weather/SpecialBulletinScreen.h"
#include "screens/weather/WeatherBulletinScreen.h"
#include "screens/weather/WeatherTableScreen.h"

#include <QGuiApplication>

namespace nautelo {

using enum ScreenId;
using std::ref;

// Members are initialised in the order in which the header declares them, whatever the order
// written here. `m_endpoints` reads `m_config`, not `config`, which has been moved from by then.
// `m_context` takes in the configuration, endpoints, navigator and shared state, so it has to stay
// below them in the header and above the services that are built from it.
DocumentClass::DocumentClass(const Platform& platform, Config config)
    : m_config(std::move(config))
    , m_endpoints(m_config, platform.package.url("site"))
    , m_defaults(readPackagedDefaults(platform.package))
    , m_context{.navigator = m_navigator,
                .platform = platform,
                .config = m_config,
                .endpoints = m_endpoints,
                .settings = platform.stores.open(settingsStoreName),
                .shared = m_shared}
    , m_probe(m_context)
    , m_permissions(platform)
    , m_tideTables(platform.package, platform.storage)
    , m_window(m_navigator)
{
    // All screens are registered before the start, so that any of them can be reached from the
    // splash on. The home listener is connected before it too, so that it can't miss an entry.
    addHomeScreens();
    addWeatherScreens();
    addMapScreens();
    addReportScreens();
    addGuideScreens();
    prepareViewsOnHome();
    m_navigator.start(Splash);

    // A phone may end an app in the background without a word.
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &m_window,
                     [&stores = platform.stores](Qt::ApplicationState state) {
                         // Every state but active counts, so a mere loss of focus saves as well.
                         // The lambda refers to the platform's stores, which must therefore
                         // outlive `m_window`, the context object that ends this connection.
                         if (state != Qt::ApplicationActive)
                             stores.saveAll();
                     });
}

// The body runs before any member is destroyed. Left to the members alone, the navigator would go
// after the services, as the header declares it ahead of them.
DocumentClass::~DocumentClass()
{
    m_navigator.stop(); // The screen goes before the services that it uses.
}

/// Once home is shown, the other screens' views load in the background, so that the first opening
/// of one only has to make it.
void DocumentClass::prepareViewsOnHome()
{
    // The handle is a member because the lambda needs it to disconnect itself.
    m_homeEntered = QObject::connect(&m_navigator, &Navigator::entered, &m_window, [this] {
        if (m_navigator.current() != Home)
            return;
        // Runs once: later returns to home find no listener and don't prepare the views again.
        QObject::disconnect(m_homeEntered);
        m_window.prepare(m_navigator.views() + blockViews());
    });
}

// Arguments are taken and captured by value, and the factory may run more than once, so they are
// passed on as copies and never moved from. A service must come in `ref`, which turns back into a
// reference in the screen's constructor; a bare one would be copied into the factory.
template <typename ScreenType, typename... Arguments>
void DocumentClass::add(ScreenId id, const char* view, Arguments... arguments)
{
    m_navigator.add(id, view, [this, arguments...] {
        return std::make_unique<ScreenType>(m_context, arguments...);
    });
}

void DocumentClass::addHomeScreens()
{
    add<SplashScreen>(Splash, "splash/SplashView", ref(m_probe));
    add<HomeScreen>(Home, "home/HomeView", ref(m_permissions), ref(m_tideTables),
                    ref(m_onlineServices), ref(m_chartProcessors));
}

void DocumentClass::addWeatherScreens()
{
    add<WeatherTableScreen>(WeatherTable, "weather/WeatherTableView");
    add<WeatherBulletinScreen>(WeatherBulletin, "weather/WeatherBulletinView");
    add<SpecialBulletinScreen>(SpecialBulletin, "weather/SpecialBulletinView");
    add<SecondMenuScreen>(SecondMenu, "weather/SecondMenuView");
}

void DocumentClass::addMapScreens()
{
    add<MapEntryScreen>(MapEntry, "map/MapEntryView", ref(m_mapServices), ref(m_permissions));
    add<MapScreen>(Map, "map/MapView", ref(m_mapServices));
    add<MapSettingsScreen>(MapSettings, "map/MapSettingsView");
    add<MapTutorialScreen>(MapTutorial, "map/MapTutorialView");
}

void DocumentClass::addReportScreens()
{
    add<DistressScreen>(Distress, "distress/DistressView", ref(m_alert), ref(m_lastPosition),
                        ref(m_permissions));
    add<ProfileScreen>(Profile, "profile/ProfileView");
    add<ReportScreen>(Report, "report/ReportView", ref(m_reports), ref(m_lastPosition));
}

// These guides share one screen class and one view, and differ only in the name handed to the
// constructor. The factory outlives the local map but keeps just the pointer, which stays valid
// because each name is a string literal. A name built at run time would dangle.
void DocumentClass::addGuideScreens()
{
    const std::map<ScreenId, const char*> guides{
        {FishingQuotas, "quotas"},
        {ProtectedSpecies, "species/list"},
        {VhfChannels, "vhf"},
        {LandInstructions, "ashore"},
        {SeaInstructions, "at-sea"},
        {Turtle, "species/turtle"},
        {NapoleonWrasse, "species/napoleon"},
        {Shark, "species/shark"},
        {Nautilus, "species/nautilus"},
        {Dugong, "species/dugong"},
        {Toutoute, "species/toutoute"},
        {Gorgonian, "species/gorgonian"},
        {HelmetShell, "species/helmet"},
        {FishGuide, "fish"},
        {StaticPage, "about"},
        {ProfessionalRules, "professional"},
        {RecreationalRules, "recreational"},
        {Volute, "species/volute"},
    };
    // The map yields its entries in the order of the ids, not as listed, and would silently drop a
    // second entry with the same id.
    for (const auto& [id, guide] : guides)
        add<GuideScreen>(id, "guides/GuideView", guide);
    add<EmptyScreen>(Empty, "guides/GuideView", "empty");
    add<FishingCalendarScreen>(FishingCalendar, "guides/FishingCalendarView");
    add<YearlyCalendarScreen>(YearlyCalendar, "guides/YearlyCalendarView");
}

} // namespace nautelo
