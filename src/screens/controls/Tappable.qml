import QtQuick
import QtQuick.Templates as T
import Nautelo

// What every tappable control shares: a ground, a pressed look, a focus ring, an accessible name.
T.AbstractButton {
    id: control

    property color color: Theme.card
    property color pressedColor: Theme.cardPressed
    property real radius: Theme.radius
    // Outlines the control as the current choice.
    property bool selected: false

    implicitWidth: Math.max(Theme.touchSize, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(Theme.touchSize, implicitContentHeight + topPadding + bottomPadding)
    focusPolicy: Qt.TabFocus
    hoverEnabled: false
    opacity: enabled ? 1 : Theme.disabledOpacity
    Accessible.role: Accessible.Button
    Accessible.name: text
    Keys.onReturnPressed: control.clicked()

    background: Rectangle {
        radius: control.radius
        color: control.down ? control.pressedColor : control.color
        border.width: control.visualFocus ? 3 : control.selected ? 1.5 : 0
        border.color: control.visualFocus ? Theme.highlight : Theme.accent
    }
}
