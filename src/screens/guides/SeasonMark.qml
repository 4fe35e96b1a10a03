import QtQuick
import Nautelo

// Says that a fishing is open or closed, by its word and its sign as well as by its colour.
Rectangle {
    id: mark

    required property bool closed
    property bool compact: false
    readonly property color ink: closed ? Theme.text : Theme.ink

    width: compact ? 76 : words.width + 24
    height: compact ? 44 : 28
    radius: compact ? 12 : 14
    color: closed ? Theme.danger : Theme.accent

    Grid {
        id: words
        anchors.centerIn: parent
        columns: mark.compact ? 1 : 2
        columnSpacing: 6
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        Icon {
            name: mark.closed ? "block" : "check"
            size: 18
            color: mark.ink
        }
        Label {
            text: mark.compact ? (mark.closed ? "Fermée" : "Ouverte")
                               : (mark.closed ? "Pêche fermée" : "Pêche ouverte")
            color: mark.ink
            font.pixelSize: Theme.smallSize
            font.weight: Font.DemiBold
        }
    }
}
