import QtQuick
import Nautelo

// A whole screen: a title and a close control, over the children. These fill the stage, so a
// layout starts at `Theme.headerHeight`, and a dialog covers the header too.
Item {
    id: page

    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias closeName: close.objectName
    // Room that the title leaves for a control of the screen's own, at either end.
    property int leftRoom: 0
    property int rightRoom: 0

    signal closed()

    anchors.fill: parent

    Label {
        id: heading
        x: 20 + page.leftRoom
        width: close.x - x - page.rightRoom
        height: Theme.headerHeight
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        Accessible.role: Accessible.Heading
    }

    IconButton {
        id: close
        objectName: "closeAll"
        x: page.width - width - 10
        y: 10
        iconName: "close"
        text: "Fermer"
        onClicked: page.closed()
    }
}
