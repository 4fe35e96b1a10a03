import QtQuick
import Nautelo

Overlay {
    id: view

    required property MonthPicker picker

    visible: picker.open

    // The calendar button lies under the scrim, so a second tap on it closes the picker too.
    Tappable {
        anchors.fill: parent
        radius: 0
        color: Theme.scrim
        pressedColor: Theme.scrim
        focusPolicy: Qt.NoFocus
        text: "Fermer"
        onClicked: view.picker.closeCalendar()
    }

    Lazy {
        wanted: view.visible
        file: Qt.resolvedUrl("DaysSheet.qml")
        given: ({ picker: view.picker })
    }
}
