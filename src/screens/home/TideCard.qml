pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The day's two high waters, or its two low waters.
Card {
    id: card

    // "Haute" or "Basse", from which the fields take their names.
    property string name
    property string caption
    property string iconName
    property bool english
    property var first
    property var second

    width: 220
    height: 172

    Icon {
        x: 13
        y: 14
        name: card.iconName
        size: 22
    }

    Label {
        objectName: "txt" + card.name
        x: 42
        y: 14
        text: card.caption
        color: Theme.textSecondary
    }

    Repeater {
        model: 2

        Item {
            id: line

            required property int index
            readonly property var tide: index === 0 ? card.first : card.second
            readonly property string name: card.name + (index === 0 ? "" : "Second")

            x: 18
            y: 52 + 56 * index

            Label {
                id: time
                objectName: "today" + line.name + "_txt"
                text: line.tide.time
                color: line.tide.highlighted ? Theme.highlight : Theme.text
                font.pixelSize: 33
                font.weight: Font.DemiBold
            }
            Label {
                id: metres
                objectName: "metre" + line.name + "_txt"
                x: 116
                anchors.baseline: time.baseline
                text: line.tide.height
                color: Theme.textSecondary
            }
            Label {
                objectName: "nextDay" + line.name
                x: metres.x
                y: -3
                visible: line.tide.nextDay
                text: card.english ? "next day" : "lendemain"
                color: Theme.accent
                font.pixelSize: Theme.smallSize
            }
        }
    }
}
