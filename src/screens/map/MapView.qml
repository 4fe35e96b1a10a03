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

            // The stage is stretched to the window. A map must keep its shapes, bearings and scale,
            // so it undoes that and shows more along the longer side.
            readonly property real stretch: (Window.width / view.width) / (Window.height / view.height) || 1

            objectName: "mapPage"
            width: parent.width * Math.max(stretch, 1)
            height: parent.height / Math.min(stretch, 1)
            transform: Scale {
                xScale: 1 / Math.max(browser.stretch, 1)
                yScale: Math.min(browser.stretch, 1)
            }
            // The engine's own picture is enlarged without smoothing.
            layer.enabled: Window.width > view.width && Window.height > view.height
            layer.smooth: true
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
