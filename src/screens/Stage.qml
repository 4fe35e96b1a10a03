import QtQuick
import Nautelo

// The window's root. Screens are drawn for a fixed stage, which is stretched to fill it.
Rectangle {
    id: root

    readonly property Item stage: stageItem

    gradient: Theme.background

    Item {
        id: stageItem
        objectName: "stage"
        width: Theme.stageWidth
        height: Theme.stageHeight
        transform: Scale {
            xScale: root.width / stageItem.width
            yScale: root.height / stageItem.height
        }
    }
}
