import QtQuick
import Nautelo

// A glyph of the icon font, by its name there.
Item {
    id: icon

    property alias name: glyph.text
    property alias color: glyph.color
    property int size: 24

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph
        anchors.centerIn: parent
        color: Theme.accent
        font.family: Theme.iconFamily
        font.pixelSize: icon.size
        textFormat: Text.PlainText
    }
}
