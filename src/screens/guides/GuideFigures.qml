pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The figures to remember, side by side.
GuideBlock {
    id: root

    Card {
        width: root.width
        height: figures.height + 28
        color: root.light ? Theme.sea : Theme.card

        Row {
            id: figures
            y: 14

            Repeater {
                model: root.block.lines

                Column {
                    id: figure

                    required property var modelData

                    width: root.width / root.block.lines.length

                    GuideLabel {
                        width: figure.width
                        horizontalAlignment: Text.AlignHCenter
                        text: figure.modelData[0]
                        color: Theme.highlight
                        font.pixelSize: Theme.headlineSize
                        font.weight: Font.Bold
                    }
                    GuideLabel {
                        x: 12
                        width: figure.width - 2 * x
                        horizontalAlignment: Text.AlignHCenter
                        text: figure.modelData[1]
                        color: Theme.text
                        lineHeight: 1
                        font.pixelSize: Theme.tableSize
                    }
                }
            }
        }
    }
}
