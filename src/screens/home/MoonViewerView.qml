import QtQuick
import Nautelo

Overlay {
    id: view

    required property MoonViewer viewer
    property string todayLabel

    visible: viewer.open

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Lazy {
        wanted: view.visible
        file: Qt.resolvedUrl("MoonsSheet.qml")
        given: ({ viewer: view.viewer, todayLabel: view.todayLabel })
    }
}
