import QtQuick
import Nautelo

// An icon alone. Its `text` is not drawn, but names it for a screen reader.
Tappable {
    id: button

    property alias iconName: glyph.name
    property alias iconColor: glyph.color
    property bool light: false

    color: "transparent"
    pressedColor: light ? Theme.paperLine : Theme.cardPressed

    Icon {
        id: glyph
        anchors.centerIn: parent
        size: 28
        color: button.light ? Theme.ink : Theme.text
    }
}
