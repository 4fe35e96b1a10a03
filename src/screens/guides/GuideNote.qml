pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// A remark or a warning, set apart on a card.
GuideBlock {
    id: root

    readonly property bool warns: block.look === "warning"

    Repeater {
        model: root.block.lines

        Card {
            id: card

            required property var modelData

            width: root.width
            height: words.height + 24
            color: root.warns && root.light ? Theme.paperWarning : root.cardColor

            Icon {
                x: 12
                y: 11
                name: root.warns ? "warning" : "info"
                color: !root.warns ? root.accentColor : root.light ? Theme.danger : Theme.highlight
            }
            GuideLabel {
                id: words
                x: 46
                y: 13
                width: card.width - x - 12
                text: card.modelData[0]
                color: root.textColor
                font.pixelSize: Theme.tableSize
            }
        }
    }
}
