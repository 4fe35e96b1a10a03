pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// What the month picker and the moon viewer share: a sheet with a title, the month between two
// arrows, and the weekdays. Its children lie under those, seven columns of `columnWidth`.
Item {
    id: sheet

    default property alias content: grid.data
    property alias title: heading.text
    property alias monthText: month.text
    property alias yearText: year.text
    property alias closeButton: close
    property alias previousButton: previous
    property alias nextButton: next
    property alias gridHeight: grid.height
    readonly property int columnWidth: 60

    Rectangle {
        id: paper
        x: Theme.margin
        y: Theme.stageHeight - height - Theme.margin
        width: Theme.stageWidth - 2 * Theme.margin
        height: grid.y + grid.height + Theme.margin
        radius: 24
        color: Theme.paper

        // Keeps a tap between two controls from whatever lies under the sheet.
        MouseArea {
            anchors.fill: parent
        }

        Label {
            id: heading
            x: 24
            anchors.verticalCenter: close.verticalCenter
            color: Theme.ink
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }

        IconButton {
            id: close
            x: paper.width - width - 14
            y: 14
            light: true
            iconName: "close"
            text: "Fermer"
        }

        IconButton {
            id: previous
            x: grid.x + 6
            y: 70
            light: true
            color: Theme.paperTint
            iconName: "chevron_left"
            text: "Mois précédent"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.verticalCenter: previous.verticalCenter

            Label {
                id: month
                objectName: "month_txt"
                color: Theme.ink
                font.pixelSize: Theme.largeSize
                font.weight: Font.DemiBold
            }
            Label {
                id: year
                objectName: "year_txt"
                color: Theme.ink
                font: month.font
            }
        }

        IconButton {
            id: next
            x: paper.width - width - previous.x
            y: previous.y
            light: true
            color: Theme.paperTint
            iconName: "chevron_right"
            text: "Mois suivant"
        }

        Row {
            x: grid.x
            y: 132

            Repeater {
                model: ["lun", "mar", "mer", "jeu", "ven", "sam", "dim"]

                Label {
                    required property string modelData

                    width: sheet.columnWidth
                    horizontalAlignment: Text.AlignHCenter
                    text: modelData
                    color: Theme.inkSecondary
                    font.pixelSize: Theme.smallSize
                }
            }
        }

        Item {
            id: grid
            x: (paper.width - width) / 2
            y: 158
            width: 7 * sheet.columnWidth
        }
    }
}
