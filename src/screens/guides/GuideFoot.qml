pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The buttons under a page, within reach of a thumb. One without a name only keeps its place.
Item {
    id: foot

    required property GuideScreen screen
    required property var controls
    property int look: Button.Plain
    readonly property real step: (width + Theme.gap) / controls.length

    height: Theme.controlHeight

    Repeater {
        model: foot.controls

        Button {
            required property var modelData
            required property int index

            objectName: modelData.name
            x: index * foot.step
            width: foot.step - Theme.gap
            visible: objectName !== ""
            look: foot.look
            iconName: modelData.image
            text: modelData.caption
            onClicked: foot.screen.activate(objectName)
        }
    }
}
