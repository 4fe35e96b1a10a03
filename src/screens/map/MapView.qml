import QtQuick
import Nautelo

Item {
    id: view

    required property MapScreen screen
    readonly property bool failed: screen.pageState === MapScreen.Failed

    anchors.fill: parent

    MapHeader {
        id: header
        height: view.screen.statusBarHeight + Theme.headerBarHeight
        onBack: view.screen.removeEverything()
        onCentre: view.screen.centeringMap()
        onSave: view.screen.saveActualPosition()
        onSettings: view.screen.goSettings()
        onDownload: view.screen.moreTiles()
    }

    Item {
        objectName: "mapArea"
        y: header.height
        width: view.width
        height: footer.y - y

        WebView {
            id: browser
            objectName: "mapPage"
            anchors.fill: parent
            active: !view.failed
            page: view.screen.page
        }

        Connections {
            target: browser.item

            function onRenderProcessTerminated() {
                view.screen.onPageKilled();
            }
        }

        Rectangle {
            objectName: "mapStatus"
            anchors.fill: parent
            visible: view.screen.pageState !== MapScreen.Loaded
            color: Theme.paper

            StatusNote {
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                light: true
                kind: view.failed ? StatusNote.Failed : StatusNote.Waiting
                text: view.failed ? "La carte n'a pas pu s'ouvrir" : "Chargement de la carte…"
                detail: view.failed ? "Vérifiez l'espace libre, puis rouvrez-la depuis l'accueil." : ""
            }
        }
    }

    MapFooter {
        id: footer
        y: view.height - height
        coordinates: view.screen.footerLabel
        area: view.screen.footerInAreaLabel
        locationFound: view.screen.locationFound
        inReserve: view.screen.inReserve
    }
}
