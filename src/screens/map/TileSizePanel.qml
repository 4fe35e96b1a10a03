import QtQuick
import Nautelo

// The three sizes of tile set. To someone who holds one, it also offers the online map.
Column {
    id: panel

    required property MapEntryScreen screen
    readonly property bool more: screen.heldSizes > 0

    component Size: LinkRow {
        property bool held
        property string brings

        iconName: held ? "check_circle" : "file_download"
        detail: held ? "Déjà installée" : brings
        enabled: !held
    }

    objectName: more ? "sizeMap_withOnline" : "sizeMap"
    spacing: Theme.gap

    Item {
        width: panel.width
        height: Theme.touchSize

        IconButton {
            id: back
            objectName: "hideWindow"
            x: -6
            iconName: "arrow_back"
            text: panel.more ? "Retour à la carte" : "Retour"
            onClicked: panel.more ? panel.screen.goToMap() : panel.screen.hideIt()
        }
        Label {
            anchors.left: back.right
            anchors.verticalCenter: parent.verticalCenter
            text: "Niveau de détail"
            font.pixelSize: Theme.largeSize
            font.weight: Font.DemiBold
        }
    }

    Size {
        objectName: "small"
        width: panel.width
        held: panel.screen.heldSizes >= 1
        text: "Petite carte"
        brings: "Le territoire (zooms 8 et 9)"
        onClicked: panel.screen.downloadSmall()
    }
    Size {
        objectName: "medium"
        width: panel.width
        held: panel.screen.heldSizes >= 2
        text: "Carte moyenne"
        brings: "Les côtes et le lagon (zooms 8 à 11)"
        onClicked: panel.screen.downloadMedium()
    }
    Size {
        objectName: "large"
        width: panel.width
        held: panel.screen.heldSizes >= 3
        text: "Grande carte"
        brings: "Jusqu'aux îlots (zooms 8 à 14), en Wi-Fi"
        onClicked: panel.screen.downloadLarge()
    }

    Button {
        objectName: "online2"
        visible: panel.more
        width: panel.width
        look: Button.Accent
        iconName: "public"
        text: "Carte en ligne"
        onClicked: panel.screen.goOnlineMap()
    }
}
