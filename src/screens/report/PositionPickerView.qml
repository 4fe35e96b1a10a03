import QtQuick
import Nautelo

// The picker's page under a strip of advice, with the two buttons floating over its map.
Overlay {
    id: view

    required property PositionPicker picker
    readonly property bool shown: picker.state === PositionPicker.Shown

    Rectangle {
        anchors.fill: parent
        color: Theme.night
    }

    Label {
        width: view.width
        height: web.y
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: "Touchez la carte pour placer le repère"
        font.pixelSize: 15
        font.weight: Font.Medium
    }

    WebView {
        id: web
        objectName: "pickerPage"
        y: 30
        width: view.width
        height: view.height - y
        page: view.picker.page
    }

    Rectangle {
        anchors.fill: parent
        visible: !view.shown
        gradient: Theme.background

        StatusNote {
            objectName: "pickerNote"

            readonly property bool failed: view.picker.state === PositionPicker.Failed

            anchors.centerIn: parent
            width: parent.width - 4 * Theme.margin
            kind: failed ? StatusNote.Failed : StatusNote.Waiting
            text: failed ? "La carte n’a pas pu s’ouvrir" : "Chargement de la carte"
            detail: failed ? "Saisissez la latitude et la longitude dans le formulaire." : ""
        }
    }

    Button {
        id: cancel
        objectName: "close_map"
        x: Theme.margin
        y: web.y + Theme.margin
        width: 140
        look: Button.Primary
        iconName: "close"
        text: "Annuler"
        onClicked: view.picker.closeMap()
    }

    Button {
        objectName: "add_position"
        x: cancel.x + cancel.width + Theme.gap
        y: cancel.y
        width: view.width - x - Theme.margin
        enabled: view.shown
        look: Button.Accent
        iconName: "check"
        text: "Choisir cette position"
        onClicked: view.picker.add_latlng()
    }
}
