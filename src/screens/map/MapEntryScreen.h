#pragma once

#include "screens/PermissionRequests.h"
#include "screens/Screen.h"
#include "screens/map/InstallPanel.h"
#include "screens/map/MapServices.h"

#include <QUrl>

namespace nautelo {

/// Stands before the map: asks once about sharing the position, keeps the local map page up to
/// date, and offers the online map or a set of tiles to whoever holds none or wants more.
class MapEntryScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QUrl picture READ picture CONSTANT)
    Q_PROPERTY(QString textReserves MEMBER m_textReserves NOTIFY changed)
    Q_PROPERTY(QString lvl MEMBER m_lvl NOTIFY changed)
    Q_PROPERTY(bool askingConsent READ askingConsent NOTIFY changed)
    Q_PROPERTY(Panel panel MEMBER m_panel NOTIFY changed)
    Q_PROPERTY(MapFiles mapFiles MEMBER m_mapFiles NOTIFY changed)
    Q_PROPERTY(int heldSizes READ heldSizes CONSTANT)
    Q_PROPERTY(nautelo::InstallPanel* alertPanel READ alertPanel CONSTANT)

public:
    enum class Panel { None, Choice, Sizes, MoreTiles };
    Q_ENUM(Panel)
    enum class MapFiles { Copying, Ready, Failed };
    Q_ENUM(MapFiles)

    MapEntryScreen(const ScreenContext& context, MapServices& services,
                   PermissionRequests& permissions);

    QString title() const;
    QUrl picture() const;
    bool askingConsent() const { return !m_context.settings.isSet(key::isSendGPSInfoToServer); }
    /// How many of the three sizes, smallest first, would bring nothing new.
    int heldSizes() const { return m_held ? static_cast<int>(*m_held) + 1 : 0; }
    InstallPanel* alertPanel() { return &m_alertPanel; }

    Q_INVOKABLE void shareIt() { answerSharingQuestion(true); }
    Q_INVOKABLE void doNotShareIt() { answerSharingQuestion(false); }
    Q_INVOKABLE void goOnlineMap();
    Q_INVOKABLE void goOfflineMap();
    Q_INVOKABLE void hideIt();
    Q_INVOKABLE void goToMap() { goOnTo(ScreenId::Map); }
    Q_INVOKABLE void downloadSmall() { download(TileSet::Small); }
    Q_INVOKABLE void downloadMedium() { download(TileSet::Medium); }
    Q_INVOKABLE void downloadLarge() { download(TileSet::Large); }

signals:
    void changed();

private:
    void answerSharingQuestion(bool consent);
    void copyMapFiles();
    void onMapCopyComplete(const Status& copied);
    void enableMapButtons();
    void download(TileSet set);
    void onInstallClosed(bool installed);
    /// The tutorial comes before the first visit to the map.
    ScreenId tutorialOrMap() const;
    /// Waits for the copy of the page, without which the map cannot open.
    void goOnTo(ScreenId next);

    PermissionRequests& m_permissions;
    const MapLog& m_log;
    const std::optional<TileSet> m_held;
    QString m_textReserves;
    QString m_lvl;
    Panel m_panel = Panel::Choice;
    MapFiles m_mapFiles = MapFiles::Ready;
    std::optional<ScreenId> m_awaited;
    InstallPanel m_alertPanel;
    Subscription m_copy;
};

} // namespace nautelo
