import QtQuick
import Nautelo

// The position that an alert carries, large enough to read out, and why it may be wrong.
Card {
    id: card

    required property DistressScreen screen
    property bool light: false

    component Line: Label {
        font.pixelSize: Theme.largeSize
    }

    height: lines.height + 2 * lines.y
    radius: light ? 12 : Theme.radius
    color: light ? Theme.paperTint : Theme.card

    Column {
        id: lines
        x: Theme.margin
        y: 14
        width: card.width - 2 * x
        spacing: 10

        Grid {
            columns: 2
            columnSpacing: Theme.margin
            rowSpacing: Theme.gap

            Line {
                text: "Latitude"
                color: card.light ? Theme.inkSecondary : Theme.textSecondary
            }
            Line {
                objectName: "latitude"
                text: card.screen.latitude
                color: card.light ? Theme.ink : Theme.text
                font.weight: Font.DemiBold
            }
            Line {
                text: "Longitude"
                color: card.light ? Theme.inkSecondary : Theme.textSecondary
            }
            Line {
                objectName: "longitude"
                text: card.screen.longitude
                color: card.light ? Theme.ink : Theme.text
                font.weight: Font.DemiBold
            }
        }

        IconLine {
            objectName: "positionWarning"
            visible: text !== ""
            width: lines.width
            iconName: "warning"
            iconColor: card.light ? Theme.danger : Theme.highlight
            text: card.screen.positionWarning
            color: card.light ? Theme.ink : Theme.text
            font.pixelSize: 15
            font.weight: Font.Medium
        }
    }
}
