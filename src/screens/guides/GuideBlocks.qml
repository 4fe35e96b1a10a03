pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// A page's blocks, one under the other, each drawn by the file that it names.
Column {
    id: column

    required property GuideScreen screen
    required property var blocks
    property bool light: true
    // The height on offer, which a picture or a set of tiles keeps within.
    property real room: Theme.stageHeight

    spacing: light ? 12 : Theme.gap

    Repeater {
        model: column.blocks

        Loader {
            required property var modelData

            width: column.width
            Component.onCompleted: setSource(modelData.view + ".qml", {
                screen: column.screen,
                block: modelData,
                light: column.light,
                room: column.room,
                width: column.width
            })
        }
    }
}
