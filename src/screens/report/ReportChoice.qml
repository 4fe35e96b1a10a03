pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// Toggles under a caption, of which one at most is pressed.
Column {
    id: choice

    property alias caption: heading.text
    // Each has a `name`, a `text` and the `value` that it stands for.
    property var options: []
    property string value

    signal chosen(string value)

    spacing: 5

    Label {
        id: heading
        x: 4
        color: Theme.textSecondary
        font.pixelSize: Theme.smallSize
    }

    Row {
        spacing: Theme.gap

        Repeater {
            model: choice.options

            Button {
                required property var modelData

                objectName: modelData.name
                width: (choice.width + Theme.gap) / choice.options.length - Theme.gap
                height: Theme.touchSize
                radius: 12
                selected: modelData.value === choice.value
                look: selected ? Button.Accent : Button.Plain
                text: modelData.text
                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected
                onClicked: choice.chosen(modelData.value)
            }
        }
    }
}
