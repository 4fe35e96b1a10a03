/*
 * Leads the user to the map. The constructor asks for permissions, starts copying the local page
 * unless it is current, and goes straight on if tiles are held and no more are wanted. Otherwise
 * m_panel tells which choice is offered: the online map, or a tile set that m_alertPanel installs.
 * The ways on to the map or its tutorial meet in goOnTo, which remembers the destination while the
 * copy runs and is called again when it completes.
 */
#include "screens/map/MapEntryScreen.h"

#include "reserves/LocalPage.h"

#include <QGuiApplication>
#include <QWindow>

namespace nautelo {
namespace {

/// One kind of Android tablet, known by its exact width, shows the map on its side.
void turnTabletStage()
{
    constexpr int tabletWidth = 1600;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        const auto orientation = window->contentOrientation();
        const bool turned = orientation == Qt::LandscapeOrientation
                            || orientation == Qt::InvertedLandscapeOrientation;
        // A window of 1600 by 2560 is turned; one of 1600 by 1000 is already wider than high and
        // is left alone.
        if (!turned && window->width() == tabletWidth && window->width() < window->height())
            window->reportContentOrientationChange(Qt::LandscapeOrientation);
    }
}

} // namespace

MapEntryScreen::MapEntryScreen(const ScreenContext& context, MapServices& services,
                               PermissionRequests& permissions)
    : Screen(context)
    , m_permissions(permissions)
    , m_log(services.log)
    , m_held(heldTileSet(context.settings))
    , m_alertPanel(context, services.log)
{
    connect(&m_alertPanel, &InstallPanel::closed, this, &MapEntryScreen::onInstallClosed);
    permissions.checkPermissions();
    permissions.requestGeolocationPermission();
    services.log.enable();
    if (context.config.isAndroid())
        turnTabletStage();

    if (!context.shared.wantMoreTiles) {
        m_textReserves = "- Vous pouvez télécharger la carte des réserves en NC afin d'y avoir "
                         "accès sans connexion internet.\n"
                         " - Soyez informé sur la carte si vous pénétrez dans une réserve.";
    }
    // The copy must start before the buttons are set up, because enableMapButtons may go to the
    // map at once and goOnTo has to see that a copy is running.
    copyMapFiles();
    enableMapButtons();
}

QString MapEntryScreen::title() const
{
    return m_context.shared.wantMoreTiles ? "CARTE" : "Carte des réserves";
}

QUrl MapEntryScreen::picture() const
{
    return qt(m_context.platform.package.url("assets/coastline/territory.svg"));
}

void MapEntryScreen::answerSharingQuestion(bool consent)
{
    setSharingConsent(m_context.settings, consent);
    emit changed();
}

void MapEntryScreen::copyMapFiles()
{
    // m_mapFiles then keeps its initial Ready, so nothing waits.
    if (isLocalPageCurrent(m_context.platform))
        return;
    m_mapFiles = MapFiles::Copying;
    m_copy = copyLocalPage(m_context.platform,
                           [this](const Status& copied) { onMapCopyComplete(copied); });
}

void MapEntryScreen::onMapCopyComplete(const Status& copied)
{
    m_mapFiles = copied ? MapFiles::Ready : MapFiles::Failed;
    if (!m_context.platform.storage.exists(localMapPage))
        m_log.log("setMapsURL() Index file not found, Please check www/index.html");
    emit changed();
    // This runs after a failed copy too, so a waiting user moves on in either case.
    if (m_awaited)
        goOnTo(*m_awaited);
}

void MapEntryScreen::enableMapButtons()
{
    if (!m_held)
        return;
    m_panel = m_context.shared.wantMoreTiles ? Panel::MoreTiles : Panel::None;
    if (!m_context.shared.wantMoreTiles)
        goToMap();
}

void MapEntryScreen::goOnlineMap()
{
    // The choice holds for this visit only, so that it is offered again at the next.
    m_context.settings.set(key::onlineMapChoosen, false);
    // A destination already chosen stands. Once goOnTo has marked the tutorial as played, a second
    // press would otherwise pick the map instead.
    if (!m_awaited)
        goOnTo(tutorialOrMap());
}

void MapEntryScreen::goOfflineMap()
{
    m_permissions.checkPermissions();
    m_context.settings.set(key::onlineMapChoosen, false);
    m_panel = Panel::Sizes;
    m_lvl =
        "Quelque soit le niveau choisit, vous pourrez savoir si vous pénétrez dans une réserve.";
    emit changed();
}

void MapEntryScreen::hideIt()
{
    m_panel = Panel::Choice;
    m_textReserves.clear();
    m_lvl.clear();
    emit changed();
}

void MapEntryScreen::download(TileSet set)
{
    if (m_panel == Panel::Sizes)
        m_panel = Panel::None;
    emit changed();
    m_alertPanel.initMultipleTileMapDownload(set);
}

void MapEntryScreen::onInstallClosed(bool installed)
{
    if (installed)
        return goOnTo(tutorialOrMap());
    // None means that download() hid the sizes, so they come back after a cancel or a failure. The
    // MoreTiles panel was never hidden.
    if (m_panel == Panel::None)
        m_panel = Panel::Sizes;
    emit changed();
}

ScreenId MapEntryScreen::tutorialOrMap() const
{
    return m_context.settings.isTrue(key::AlreadyPlayedMap) ? ScreenId::Map : ScreenId::MapTutorial;
}

void MapEntryScreen::goOnTo(ScreenId next)
{
    m_awaited = next;
    if (m_mapFiles == MapFiles::Copying)
        return;
    // Marked only when the move takes place, so a choice still waiting for the copy does not use
    // up the tutorial.
    if (next == ScreenId::MapTutorial)
        m_context.settings.set(key::AlreadyPlayedMap, true);
    m_context.navigator.goTo(next);
}

} // namespace nautelo
