import QtQuick
import QtQuick.Templates as T
import Nautelo

// One line of text entry. `placeholderText` shows while it is empty.
T.TextField {
    id: field

    property bool light: false

    implicitWidth: 200
    implicitHeight: 52
    leftPadding: Theme.margin
    rightPadding: Theme.margin
    verticalAlignment: TextInput.AlignVCenter
    color: light ? Theme.ink : Theme.text
    selectionColor: Theme.accent
    selectedTextColor: Theme.ink
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize

    background: Card {
        radius: 12
        color: field.light ? Theme.paperTint : Theme.card
        border.width: field.activeFocus ? 2 : 0
        border.color: field.light ? Theme.inkAccent : Theme.accent

        Label {
            x: field.leftPadding
            anchors.verticalCenter: parent.verticalCenter
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: field.light ? Theme.inkSecondary : Theme.textSecondary
        }
    }
}
