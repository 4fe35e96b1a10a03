pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// Entries to pick by name, each with a small drawing.
GuideBlock {
    id: root

    Repeater {
        model: root.block.controls

        Tappable {
            id: row

            required property var modelData

            objectName: modelData.name
            width: root.width
            height: Math.max(65, captions.height + 12)
            text: modelData.caption
            onClicked: root.screen.activate(objectName)

            Rectangle {
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 90
                height: 53
                radius: Theme.radius - x
                color: Theme.paperTint

                Drawing {
                    x: 5
                    y: 2
                    width: 80
                    height: 48
                    file: row.modelData.image
                }
            }

            Column {
                id: captions
                x: 108
                anchors.verticalCenter: parent.verticalCenter
                width: arrow.x - x
                spacing: 2

                Label {
                    width: parent.width
                    text: row.text
                    font.weight: Font.Medium
                    Accessible.ignored: true
                }
                Label {
                    width: parent.width
                    text: row.modelData.detail
                    color: Theme.textSecondary
                    font.pixelSize: Theme.smallSize
                    font.italic: true
                }
            }

            Icon {
                id: arrow
                x: row.width - width - 14
                anchors.verticalCenter: parent.verticalCenter
                name: "chevron_right"
                color: Theme.textSecondary
            }
        }
    }
}
