import QtQuick
import Nautelo

// A full-width entry that leads somewhere: an icon, a caption, a line of detail and an arrow.
Tappable {
    id: row

    property string iconName
    property alias textName: caption.objectName
    property string detail
    property bool leavesApp: false
    property bool light: false

    implicitHeight: Math.max(Theme.controlHeight, captions.height + 24)
    color: light ? Theme.paperTint : Theme.card
    pressedColor: light ? Theme.paperLine : Theme.cardPressed

    Icon {
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        name: row.iconName
        size: 28
        color: row.light ? Theme.inkAccent : Theme.accent
    }

    Column {
        id: captions
        x: row.iconName ? 58 : Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: arrow.x - x - Theme.gap
        spacing: 2

        Label {
            id: caption
            width: parent.width
            text: row.text
            color: row.light ? Theme.ink : Theme.text
            font.weight: Font.Medium
            Accessible.ignored: true
        }
        Label {
            width: parent.width
            visible: text !== ""
            text: row.detail
            color: row.light ? Theme.inkSecondary : Theme.textSecondary
            font.pixelSize: Theme.smallSize
        }
    }

    Icon {
        id: arrow
        x: row.width - width - 14
        anchors.verticalCenter: parent.verticalCenter
        name: row.leavesApp ? "open_in_new" : "chevron_right"
        color: row.light ? Theme.inkSecondary : Theme.textSecondary
    }
}
