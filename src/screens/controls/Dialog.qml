import QtQuick
import Nautelo

// A sheet of paper at the foot of the screen: a title, a text, then the children, which take
// `parent.width`. It scrolls when it is too tall.
Overlay {
    id: dialog

    default property alias content: body.data
    property alias title: heading.text
    property alias titleName: heading.objectName
    property alias text: message.text
    property alias textName: message.objectName
    property alias textFormat: message.textFormat
    property alias iconName: glyph.name
    property alias iconColor: glyph.color
    property bool dims: true

    Accessible.role: Accessible.Dialog
    Accessible.name: title

    Rectangle {
        anchors.fill: parent
        visible: dialog.dims
        color: Theme.scrim
    }

    Rectangle {
        x: Theme.margin
        y: dialog.height - height - Theme.margin
        width: dialog.width - 2 * Theme.margin
        height: Math.min(sheet.contentHeight + 2 * sheet.y, dialog.height - 2 * Theme.margin)
        radius: 24
        color: Theme.paper

        ScrollArea {
            id: sheet
            y: Theme.gap
            x: Theme.gap
            width: parent.width - 2 * x
            height: parent.height - 2 * y
            padding: Theme.margin
            spacing: 14
            light: true

            Row {
                visible: heading.text !== ""
                spacing: 12

                Icon {
                    id: glyph
                    visible: name !== ""
                    size: 28
                    color: Theme.inkAccent
                }
                Label {
                    id: heading
                    width: sheet.innerWidth - x
                    color: Theme.ink
                    font.pixelSize: Theme.titleSize
                    font.weight: Font.Bold
                }
            }

            Label {
                id: message
                visible: text !== ""
                width: sheet.innerWidth
                bottomPadding: 4
                color: Theme.ink
                lineHeight: 1.15
            }

            Column {
                id: body
                width: sheet.innerWidth
                spacing: Theme.gap
            }
        }
    }
}
