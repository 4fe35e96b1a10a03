import QtQuick
import Nautelo

// A drawing or a map on a card, over its caption.
GuideBlock {
    id: root

    readonly property string caption: block.lines[0][1]

    spacing: 6

    Card {
        objectName: root.block.lines[0][2]
        width: root.width
        height: Math.min(Math.round(root.width / root.block.aspect), root.room)
        color: Theme.paperTint
        Accessible.role: Accessible.Graphic
        Accessible.name: root.caption

        Drawing {
            objectName: "drawing"
            x: Math.round((parent.width - width) / 2)
            width: Math.min(root.width, Math.ceil(height * root.block.aspect))
            height: parent.height
            file: root.block.source
        }
    }

    GuideLabel {
        visible: text !== ""
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.caption
        color: root.quietColor
        lineHeight: 1
        font.pixelSize: Theme.tableSize
        font.italic: true
    }
}
