import QtQuick
import Nautelo

Overlay {
    id: view

    required property HomeMenu menu

    visible: menu.open

    Rectangle {
        anchors.fill: parent
        gradient: Theme.background
    }

    Lazy {
        wanted: view.visible
        file: Qt.resolvedUrl(view.menu.fishersPage ? "MenuFishersPage.qml" : "MenuFirstPage.qml")
        given: ({ menu: view.menu })
    }
}
