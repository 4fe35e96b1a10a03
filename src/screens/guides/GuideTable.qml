pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// A table under its heading row, or facts beside their labels.
GuideBlock {
    id: root

    readonly property bool isFacts: block.look === "facts"
    readonly property var shares: isFacts ? [0.29, 0.71] : block.shares

    spacing: 0

    Repeater {
        model: root.block.lines

        Rectangle {
            id: row

            required property var modelData
            required property int index
            readonly property bool isHeading: index === 0 && !root.isFacts

            width: root.width
            height: cells.height + 18
            radius: 8
            color: isHeading ? Theme.sea : index % 2 === 0 ? root.cardColor : "transparent"

            Row {
                id: cells
                x: 10
                y: 9

                Repeater {
                    model: row.modelData

                    GuideLabel {
                        required property string modelData
                        required property int index
                        readonly property bool isLabel: root.isFacts && index === 0

                        width: (row.width - cells.x) * root.shares[index]
                        rightPadding: 10
                        text: modelData
                        color: row.isHeading ? Theme.text : isLabel ? root.quietColor : root.textColor
                        lineHeight: 1
                        font.pixelSize: Theme.tableSize
                        font.weight: row.isHeading || isLabel ? Font.Medium : Font.Normal
                    }
                }
            }
        }
    }
}
