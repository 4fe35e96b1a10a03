import QtQuick
import Nautelo

Page {
    id: view

    required property MapEntryScreen screen

    title: screen.title
    titleName: "title"
    onClosed: screen.goBackHome()

    ScrollArea {
        id: body
        x: Theme.margin
        y: Theme.headerHeight
        width: view.width - 2 * x
        height: mapFiles.y - y - Theme.gap
        spacing: 12

        Card {
            width: body.width
            height: view.screen.panel === MapEntryScreen.Sizes ? 230 : 320

            Image {
                anchors.fill: parent
                source: view.screen.picture
                sourceSize.width: 896
                sourceSize.height: 640
                fillMode: Image.PreserveAspectFit
                mipmap: true
                asynchronous: true
            }
            Label {
                x: Theme.margin
                y: parent.height - height - 12
                text: "Nouvelle-Calédonie"
                color: Theme.textSecondary
                font.pixelSize: Theme.smallSize
            }
        }

        Label {
            objectName: "text_reserves"
            visible: text !== ""
            width: body.width
            leftPadding: 4
            text: view.screen.textReserves
            lineHeight: 1.15
        }

        Column {
            objectName: "onlineOrOffline"
            visible: view.screen.panel === MapEntryScreen.Choice
            width: body.width
            topPadding: Theme.gap
            spacing: Theme.gap

            LinkRow {
                objectName: "onlineMap"
                width: body.width
                height: 96
                iconName: "public"
                text: "Carte en ligne"
                detail: "S'ouvre tout de suite. Sans réseau, la carte intégrée prend le relais."
                onClicked: view.screen.goOnlineMap()
            }
            LinkRow {
                objectName: "offlineMap"
                width: body.width
                height: 96
                iconName: "cloud_download"
                text: "Carte hors ligne"
                detail: "Téléchargez un fond de carte tant que vous avez du réseau, avant de prendre la mer."
                onClicked: view.screen.goOfflineMap()
            }
        }

        TileSizePanel {
            visible: view.screen.panel === MapEntryScreen.Sizes
                     || view.screen.panel === MapEntryScreen.MoreTiles
            width: body.width
            screen: view.screen
        }

        Label {
            objectName: "lvl"
            visible: text !== ""
            width: body.width
            leftPadding: 4
            text: view.screen.lvl
            color: Theme.textSecondary
            font.pixelSize: Theme.smallSize
        }
    }

    Row {
        id: mapFiles

        readonly property int phase: view.screen.mapFiles

        anchors.horizontalCenter: parent.horizontalCenter
        y: view.height - 36
        spacing: Theme.gap

        Icon {
            size: 18
            name: ["hourglass_empty", "check_circle", "error"][mapFiles.phase]
            color: mapFiles.phase === MapEntryScreen.Failed ? Theme.highlight : Theme.accent
        }
        Label {
            objectName: "initMapFilesLabel"
            text: ["Préparation de la carte…", "Côtes et réserves disponibles sans réseau",
                   "La carte n'a pas pu être copiée. Vérifiez l'espace libre."][mapFiles.phase]
            color: Theme.textSecondary
            font.pixelSize: Theme.smallSize
        }
    }

    Lazy {
        file: Qt.resolvedUrl("InstallPanelView.qml")
        given: ({ panel: view.screen.alertPanel })
        wanted: view.screen.alertPanel.shown
    }

    Lazy {
        file: Qt.resolvedUrl("SharingQuestion.qml")
        given: ({ screen: view.screen })
        wanted: view.screen.askingConsent
    }
}
