import QtQuick
import Nautelo

// A caption, with an icon before it when one is named.
Tappable {
    id: button

    // Plain and Accent are for the blue ground, Primary and Quiet for paper, Danger for both.
    enum Look { Plain, Accent, Primary, Quiet, Danger }

    property int look: Button.Plain
    property string iconName
    property alias iconSize: glyph.size
    property alias textName: caption.objectName
    property int textSize: Theme.bodySize
    property int textWeight: Font.Medium
    property int textFormat: Text.PlainText
    readonly property color textColor: [Theme.text, Theme.ink, Theme.text, Theme.sea, Theme.text][look]

    implicitWidth: caption.implicitWidth + glyph.room + 2 * Theme.margin
    implicitHeight: Math.max(Theme.controlHeight, caption.height + 2 * Theme.gap)
    color: [Theme.card, Theme.accent, Theme.sea, Theme.paperTint, Theme.danger][look]
    pressedColor: look === Button.Plain ? Theme.cardPressed : Qt.darker(color, 1.25)

    Icon {
        id: glyph

        readonly property real room: name ? size + 10 : 0

        x: (button.width - room - caption.width) / 2
        anchors.verticalCenter: parent.verticalCenter
        name: button.iconName
        color: button.look === Button.Plain ? Theme.accent : button.textColor
    }

    Label {
        id: caption
        x: glyph.x + glyph.room
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(Math.ceil(implicitWidth), button.width - glyph.room - 2 * Theme.gap)
        horizontalAlignment: Text.AlignHCenter
        text: button.text
        textFormat: button.textFormat
        color: button.textColor
        font.pixelSize: button.textSize
        font.weight: button.textWeight
        Accessible.ignored: true
    }
}
