import QtQuick
import Nautelo

// Something that would weaken an alert, with the one thing to do about it.
Card {
    id: warning

    property alias iconName: glyph.name
    property alias title: heading.text
    property alias text: message.text
    property alias buttonName: button.objectName
    property alias buttonText: button.text

    signal answered()

    height: Math.max(texts.height, button.height) + 24
    color: Theme.paper
    Accessible.role: Accessible.AlertMessage
    Accessible.name: title

    Icon {
        id: glyph
        x: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 28
        color: Theme.danger
    }

    Column {
        id: texts
        x: 54
        anchors.verticalCenter: parent.verticalCenter
        width: button.x - x - Theme.gap
        spacing: 2

        Label {
            id: heading
            width: parent.width
            color: Theme.ink
            font.weight: Font.Bold
        }
        Label {
            id: message
            width: parent.width
            color: Theme.inkSecondary
            font.pixelSize: Theme.smallSize
        }
    }

    Button {
        id: button
        x: warning.width - width - 12
        anchors.verticalCenter: parent.verticalCenter
        width: 108
        height: Theme.touchSize
        radius: 12
        look: Button.Primary
        onClicked: warning.answered()
    }
}
