/*
 * Stands between the position source, the web page and the saved positions. The page state decides
 * whether the map buttons act, and the position flags decide what the footer may claim. Callbacks
 * from the page, the clock and the position source all end in these members, so the members' order
 * of declaration matters.
 */
#pragma once

#include "reserves/SavedPositions.h"
#include "screens/Screen.h"
#include "screens/controls/WebPage.h"
#include "screens/map/MapServices.h"

namespace nautelo {

/// Frames the map page, feeds it the position, and shows and stores what it answers.
class MapScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(nautelo::WebPage* page READ page CONSTANT)
    Q_PROPERTY(PageState pageState MEMBER m_pageState NOTIFY changed)
    Q_PROPERTY(int statusBarHeight READ statusBarHeight CONSTANT)
    Q_PROPERTY(bool locationFound MEMBER m_isGPSLocationFound NOTIFY changed)
    Q_PROPERTY(QString footerLabel MEMBER m_footerLabel NOTIFY changed)
    Q_PROPERTY(QString footerInAreaLabel MEMBER m_footerInAreaLabel NOTIFY changed)
    Q_PROPERTY(bool inReserve MEMBER m_inReserve NOTIFY changed)

public:
    enum class PageState { Loading, Loaded, Failed };
    Q_ENUM(PageState)

    MapScreen(const ScreenContext& context, MapServices& services);

    BackKey backKey() const override { return BackKey::LeftToPlatform; }
    WebPage* page() { return &m_page; }
    int statusBarHeight() const { return m_context.config.isIOS() ? 64 : 0; }

    // Only leaves for the home screen; the saved positions are kept.
    Q_INVOKABLE void removeEverything() { m_context.navigator.goTo(ScreenId::Home); }
    Q_INVOKABLE void centeringMap();
    Q_INVOKABLE void saveActualPosition();
    Q_INVOKABLE void goSettings() { m_context.navigator.goTo(ScreenId::MapSettings); }
    Q_INVOKABLE void moreTiles();
    /// The browser lost the page's process, as happens when memory runs short.
    Q_INVOKABLE void onPageKilled();

signals:
    void changed();

private:
    // Shown before the first fix, and again after the page's process is lost.
    static constexpr auto noFixText = "Coordonnées GPS";

    void startMapsView();
    Url localPageURL() const;
    void load(Url mapsURL);
    void onPageLoaded();
    void onPageError(const QString& errorType);
    void onNavigation(const QUrl& address);
    void initializeSendPositions();
    void startGPS();
    void watchPosition(std::chrono::milliseconds interval);
    void onGeoUpdate(GeoPoint fix);
    void onSilence();
    void onMutedChanged();
    /// Until the next fix, the line gives the reason in place of a verdict and nothing is saved.
    void losePosition(const char* reason);
    void showInAreaLabel(const char* text, bool inReserve = false);

    MapServices& m_services;
    SavedPositions m_savedPositions;
    WebPage m_page;
    // The address last asked for; onPageError compares it with the local page to see whether a
    // fallback is left.
    Url m_mapsURL;
    // Starts as Failed, so a missing local page needs no further step to show the failure.
    PageState m_pageState = PageState::Failed;
    // Stays true while the position is lost; only onPageKilled clears it.
    bool m_isGPSLocationFound = false;
    // Set by losePosition and cleared by the next accepted fix.
    bool m_positionLost = false;
    QString m_footerLabel = noFixText;
    QString m_footerInAreaLabel;
    bool m_inReserve = false;
    // The subscriptions come last and so are destroyed first, before the page and the labels that
    // their callbacks use.
    Subscription m_userGeo;
    Subscription m_muting;
    Subscription m_silence;
};

} // namespace nautelo
