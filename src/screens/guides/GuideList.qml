pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// Bullets, or numbered steps.
GuideBlock {
    id: root

    readonly property bool numbered: block.look === "steps"

    spacing: 6

    Repeater {
        model: root.block.lines

        GuideLabel {
            id: entry

            required property var modelData
            required property int index

            x: root.numbered ? 28 : 20
            width: root.width - x
            text: modelData[0]
            color: root.textColor

            Label {
                x: 2 - entry.x
                text: root.numbered ? entry.index + 1 + "." : "•"
                color: root.accentColor
                font.weight: Font.Bold
                Accessible.ignored: !root.numbered
            }
        }
    }
}
