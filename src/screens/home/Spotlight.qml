import QtQuick
import Nautelo

// Darkens everything but one control, and explains that control in a bubble.
Tappable {
    id: spotlight

    required property Item target
    property alias iconName: glyph.name
    property alias footer: footnote.text
    readonly property rect hole: mapFromItem(target, -4, -4, target.width + 8, target.height + 8)
    readonly property bool bubbleBelow: hole.y < height / 2

    color: "transparent"
    pressedColor: "transparent"
    radius: 0

    // Above, below, left and right of the hole.
    Repeater {
        model: [
            Qt.rect(0, 0, spotlight.width, ring.y),
            Qt.rect(0, ring.y + ring.height, spotlight.width, spotlight.height),
            Qt.rect(0, ring.y, ring.x, ring.height),
            Qt.rect(ring.x + ring.width, ring.y, spotlight.width, ring.height)
        ]

        Rectangle {
            required property rect modelData

            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            color: Theme.scrim
        }
    }

    Rectangle {
        id: ring
        x: spotlight.hole.x
        y: spotlight.hole.y
        width: spotlight.hole.width
        height: spotlight.hole.height
        radius: 6
        color: "transparent"
        border.width: 3
        border.color: Theme.highlight
    }

    Rectangle {
        x: Math.max(44, ring.x + (ring.width - width) / 2)
        y: (spotlight.bubbleBelow ? bubble.y : bubble.y + bubble.height) - height / 2
        width: 18
        height: 18
        rotation: 45
        color: Theme.paper
    }

    Card {
        id: bubble
        x: Theme.margin
        y: spotlight.bubbleBelow ? ring.y + ring.height + 20 : ring.y - height - 20
        width: spotlight.width - 2 * x
        height: words.height + 40
        color: Theme.paper

        Icon {
            id: glyph
            x: 20
            y: 20
            size: 36
            color: Theme.inkAccent
        }

        Column {
            id: words
            x: 72
            y: 20
            width: bubble.width - x - 20
            spacing: 10

            Label {
                width: parent.width
                text: spotlight.text
                color: Theme.ink
                font.pixelSize: 18
                font.weight: Font.Medium
            }
            Label {
                id: footnote
                color: Theme.inkSecondary
                font.pixelSize: Theme.smallSize
            }
        }
    }
}
