pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

GuideBlock {
    id: root

    Repeater {
        model: root.block.controls

        LinkRow {
            required property var modelData

            objectName: modelData.name
            width: root.width
            height: Math.max(implicitHeight, root.light ? 0 : 76)
            light: root.light
            enabled: modelData.enabled
            iconName: modelData.image
            text: modelData.caption
            detail: modelData.detail
            leavesApp: modelData.leavesApp
            onClicked: root.screen.activate(objectName)
        }
    }
}
