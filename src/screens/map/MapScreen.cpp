/*
 * Loads the map page, checks that its scripts arrived, then feeds it GPS fixes as script calls,
 * while the page answers through navigations whose addresses carry messages. An error on another
 * page falls back to the local one, and an error there is final. Each accepted fix also updates
 * the footer, the shared last fix and, with consent, the map server. Silence, muting or a fix of
 * NaN marks the position as lost, which puts a reason in place of the reserve verdict until the
 * next fix.
 */
#include "screens/map/MapScreen.h"

#include "common/Numbers.h"
#include "reserves/LocalPage.h"
#include "reserves/PageProtocol.h"
#include "screens/QtText.h"

namespace nautelo {
namespace {

// Used until the first fix arrives; the slower interval below then takes over.
constexpr std::chrono::milliseconds firstFixInterval{50};
constexpr std::chrono::milliseconds gpsUpdateInterval{5000};
/// A boat at ten knots has gone 150 m by then.
constexpr std::chrono::seconds silenceLimit{30};
constexpr auto gpsMutedText = "Votre GPS est désactivé";

} // namespace

MapScreen::MapScreen(const ScreenContext& context, MapServices& services)
    : Screen(context)
    , m_services(services)
    , m_savedPositions(context.platform.stores, services.log)
    , m_page(context.platform.clock)
{
    connect(&m_page, &WebPage::loaded, this, &MapScreen::onPageLoaded);
    connect(&m_page, &WebPage::failed, this, &MapScreen::onPageError);
    connect(&m_page, &WebPage::navigationStarted, this, &MapScreen::onNavigation);
    m_muting = context.platform.position.onMutedChanged([this] { onMutedChanged(); });
    startMapsView();
}

void MapScreen::startMapsView()
{
    // The local page is required even when a server page would be loaded, since it is the
    // fallback. Without it nothing loads and the state stays at its initial Failed.
    if (!m_context.platform.storage.exists(localMapPage)) {
        return m_context.platform.debug.trace(
            "startMapsView() Index file not found, Please check www/index.html");
    }
    load(m_context.endpoints.hasMakerServer() ? m_context.endpoints.mapPage() : localPageURL());
}

Url MapScreen::localPageURL() const
{
    return m_context.platform.storage.url(localMapPage);
}

void MapScreen::load(Url mapsURL)
{
    m_mapsURL = std::move(mapsURL);
    m_pageState = PageState::Loading;
    m_page.load(m_mapsURL);
    emit changed();
}

void MapScreen::onPageLoaded()
{
    // On a poor connection a page arrives without its scripts, and still counts as loaded.
    m_page.run("document.title = typeof setGPSPosition", [this](const std::string& type) {
        // The script yields the type of the page's own function, so any other answer means that
        // the calls below would find nothing to run. It is handled like a failed load.
        if (type != "function")
            return onPageError("incomplete");
        m_pageState = PageState::Loaded;
        emit changed();
        startGPS();
        initializeSendPositions();
    });
}

void MapScreen::onPageError(const QString& errorType)
{
    m_context.platform.debug.trace("An error occured when accessing Maps URL. ErrorType: "
                                   + errorType.toStdString());
    // m_mapsURL tells which attempt failed: the server's page leads to the local one, and the
    // local one ends in Failed, so the retry cannot loop.
    if (m_mapsURL != localPageURL())
        return load(localPageURL());
    m_pageState = PageState::Failed;
    emit changed();
}

void MapScreen::onPageKilled()
{
    // The watcher and the timer stop because there is no page to feed. Clearing the found flag
    // lets the reloaded page start again with the quick first interval.
    m_userGeo.reset();
    m_silence.reset();
    m_isGPSLocationFound = false;
    m_footerLabel = noFixText;
    showInAreaLabel("");
    // Queued, because the browser is still taking the old page down.
    const auto giveUp = [this] { onPageError("killed"); };
    QMetaObject::invokeMethod(this, giveUp, Qt::QueuedConnection);
}

void MapScreen::onNavigation(const QUrl& address)
{
    const auto message = readPageMessage(address.toEncoded().toStdString());
    if (!message)
        return;
    // The page goes on judging the last position that it was given, however old.
    const auto inReserve = m_positionLost ? std::nullopt : message->isUserIntersect;
    // An empty value matches neither branch, so a message without a verdict, or one that comes
    // while the position is lost, leaves the label as it is.
    if (inReserve == true)
        showInAreaLabel("Vous êtes dans une réserve", true);
    else if (inReserve == false)
        showInAreaLabel("Vous n'êtes pas dans une réserve");
    if (message->sendPositionToApp)
        m_savedPositions.saveNewPosition(message->position);
    if (message->removePosition)
        m_savedPositions.removeSavedPosition(message->position);
}

void MapScreen::initializeSendPositions()
{
    const auto positions = m_savedPositions.list();
    if (positions.empty())
        return;
    // The iOS form also needs the address of the loaded page, which load() keeps in m_mapsURL.
    m_page.run(m_context.config.isIOS() ? page_call::createPositionsByFragment(m_mapsURL, positions)
                                        : page_call::createPositions(positions));
}

void MapScreen::startGPS()
{
    if (m_context.platform.position.isSupported())
        watchPosition(firstFixInterval);
    else
        m_page.run(page_call::showGPSMuted);
}

void MapScreen::watchPosition(std::chrono::milliseconds interval)
{
    // The new watcher takes the place of the one held before, so a change of interval needs no
    // separate stop.
    m_userGeo =
        m_context.platform.position.watch(interval, [this](GeoPoint fix) { onGeoUpdate(fix); });
}

void MapScreen::onGeoUpdate(GeoPoint fix)
{
    if (std::isnan(fix.latitude) && std::isnan(fix.longitude))
        return losePosition("Le GPS est désactivé, merci de l'activer.");
    // A fix that was held back for the interval can outlast its receiver.
    if (m_context.platform.position.isMuted())
        return;

    m_positionLost = false;
    // Each fix replaces the timer, so onSilence runs only after 30 seconds without one.
    m_silence = m_context.platform.clock.after(silenceLimit, [this] { onSilence(); });
    m_footerLabel =
        qt("Lat: " + fixedDecimal(fix.latitude, 4) + " Lng: " + fixedDecimal(fix.longitude, 4));
    // The exchange returns the old flag, so only the first fix moves the watcher from 50 ms to
    // 5000 ms.
    if (!std::exchange(m_isGPSLocationFound, true))
        watchPosition(gpsUpdateInterval);
    emit changed();

    m_page.run(page_call::setGPSPosition(fix));
    // Consent is read again at every fix, so withdrawing it takes effect from the next one.
    if (m_context.settings.isTrue(key::isSendGPSInfoToServer))
        m_services.signIn.updateMapServer(fix);
    m_services.lastFix = fix;
}

void MapScreen::onSilence()
{
    losePosition("Pas de position GPS récente");
    // A source that reports only movement still answers a new watcher.
    watchPosition(gpsUpdateInterval);
}

void MapScreen::onMutedChanged()
{
    // Before the first fix there is no position to lose. Unmuting changes nothing here; the next
    // fix clears the loss.
    if (m_isGPSLocationFound && m_context.platform.position.isMuted())
        losePosition(gpsMutedText);
}

void MapScreen::losePosition(const char* reason)
{
    m_positionLost = true;
    // Stopped so that the silence message does not later replace the reason given here.
    m_silence.reset();
    showInAreaLabel(reason);
}

void MapScreen::showInAreaLabel(const char* text, bool inReserve)
{
    m_footerInAreaLabel = text;
    m_inReserve = inReserve;
    emit changed();
}

void MapScreen::centeringMap()
{
    if (m_pageState != PageState::Loaded)
        return;
    if (m_context.platform.position.isMuted())
        showInAreaLabel(gpsMutedText);
    m_page.run(page_call::centerUserLocationToMap);
}

void MapScreen::saveActualPosition()
{
    if (m_pageState != PageState::Loaded)
        return;
    // A lost position goes out as NaN, the value that lastFix also has before the run's first fix,
    // so the old place is not passed off as the current one.
    m_page.run(page_call::onMapBtnClick(m_positionLost ? GeoPoint{NAN, NAN} : m_services.lastFix));
}

void MapScreen::moreTiles()
{
    // Without this flag, the entry screen would send a user who holds tiles straight back to the
    // map.
    m_context.shared.wantMoreTiles = true;
    m_context.navigator.goTo(ScreenId::MapEntry);
}

} // namespace nautelo
