pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// A heading, a paragraph or small print.
GuideBlock {
    id: root

    readonly property bool isHeading: block.look === "heading"
    readonly property bool isSmall: block.look === "smallPrint"

    topPadding: isHeading ? 10 : light ? 0 : 4
    bottomPadding: light ? 0 : 4

    Repeater {
        model: root.block.lines

        GuideLabel {
            required property var modelData

            x: root.light ? 0 : 4
            width: root.width - 2 * x
            text: modelData[0]
            color: root.isSmall ? root.quietColor : root.textColor
            lineHeight: root.isHeading ? 1 : 1.12
            font.pixelSize: root.isHeading ? Theme.largeSize : root.isSmall ? Theme.smallSize : Theme.bodySize
            font.weight: root.isHeading ? Font.Bold : Font.Normal
            Accessible.role: root.isHeading ? Accessible.Heading : Accessible.StaticText
        }
    }
}
