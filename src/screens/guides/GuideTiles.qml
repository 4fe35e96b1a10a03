pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// Entries to pick by drawing, two abreast, within the page. An odd last one takes the whole row.
GuideBlock {
    id: root

    readonly property int count: block.controls.length
    readonly property int tallest: count === 1 ? 296 : 160
    readonly property int share: (room + Theme.gap) / Math.ceil(count / 2) - Theme.gap
    readonly property int tileHeight: Math.max(110, Math.min(share, tallest))
    readonly property bool captionsAreShort: block.controls.every(control => control.caption.length < 22)
    readonly property int captionSize: captionsAreShort ? Theme.bodySize : Theme.smallSize

    Flow {
        width: root.width
        spacing: Theme.gap

        Repeater {
            model: root.block.controls

            Tappable {
                id: tile

                required property var modelData
                required property int index

                objectName: modelData.name
                width: index % 2 === 0 && index === root.count - 1 ? root.width : (root.width - Theme.gap) / 2
                height: root.tileHeight
                color: Theme.paperTint
                pressedColor: Theme.paperLine
                text: modelData.caption
                onClicked: root.screen.activate(objectName)

                Drawing {
                    x: Math.round((tile.width - width) / 2)
                    y: 4
                    width: Math.floor(height * 5 / 3)
                    height: root.tileHeight - 32
                    file: tile.modelData.image
                }
                Label {
                    objectName: tile.objectName + "_txt"
                    y: tile.height - height - 8
                    width: tile.width
                    horizontalAlignment: Text.AlignHCenter
                    text: tile.text
                    color: Theme.ink
                    font.pixelSize: root.captionSize
                    font.weight: Font.Medium
                    Accessible.ignored: true
                }
            }
        }
    }
}
