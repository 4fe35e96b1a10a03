import QtQuick
import Nautelo

// Where the rules that follow apply.
GuideBlock {
    id: root

    Row {
        spacing: 4

        Icon {
            name: "place"
            size: 20
            color: root.accentColor
        }
        GuideLabel {
            objectName: "scope"
            width: root.width - x
            text: root.block.lines[0][0]
            color: root.accentColor
            lineHeight: 1
            font.pixelSize: Theme.tableSize
            font.weight: Font.DemiBold
        }
    }
}
