import QtQuick
import Nautelo

Page {
    id: view

    required property ReportScreen screen
    readonly property bool picking: screen.picker.state !== PositionPicker.Closed

    title: "Signaler des acanthasters"
    onClosed: screen.goBackHomeIRD()

    ScrollArea {
        id: form
        x: Theme.margin
        y: Theme.headerHeight
        width: view.width - 2 * x
        height: send.y - y - Theme.gap
        // So that no field keeps the keyboard from behind a panel.
        enabled: view.screen.panel === ReportScreen.None && !view.picking

        LinkRow {
            objectName: "logoIRD"
            width: form.innerWidth
            enabled: view.screen.hasSite
            iconName: "science"
            text: "Réseau d’observation de l’IRD"
            detail: "Aidez les chercheurs à protéger le récif"
            leavesApp: true
            onClicked: view.screen.go_IRD()
        }
        ReportFields {
            width: form.innerWidth
            screen: view.screen
        }
    }

    Button {
        id: send
        objectName: "send_btn"
        x: Theme.margin
        y: view.height - height - Theme.margin
        width: view.width - 2 * x
        enabled: !view.screen.sending && form.enabled
        opacity: 1
        look: view.screen.sending ? Button.Plain : Button.Accent
        iconName: view.screen.sending ? "" : "send"
        text: view.screen.sending ? "Envoi en cours…" : "Envoyer le signalement"
        onClicked: view.screen.send_to_IRD()

        Spinner {
            x: 112
            anchors.verticalCenter: parent.verticalCenter
            visible: view.screen.sending
            size: 28
        }
    }

    Lazy {
        wanted: view.picking
        file: Qt.resolvedUrl("PositionPickerView.qml")
        given: ({ picker: view.screen.picker })
    }

    Lazy {
        wanted: view.screen.panel === ReportScreen.Remarks
        file: Qt.resolvedUrl("RemarksDialog.qml")
        given: ({ screen: view.screen })
    }

    Dialog {
        objectName: "confirmation_window"
        visible: view.screen.panel === ReportScreen.Confirmation
        iconName: "check_circle"
        title: view.screen.outcomeTitle
        text: view.screen.outcomeText

        LinkRow {
            objectName: "goMapIrd"
            width: parent.width
            enabled: view.screen.hasSite
            light: true
            iconName: "map"
            text: "Voir la carte des observations"
            leavesApp: true
            onClicked: view.screen.go_map_ird()
        }
        Button {
            objectName: "ok_btn"
            width: parent.width
            look: Button.Primary
            text: "OK"
            onClicked: view.screen.goBackHomeIRD()
        }
    }

    Dialog {
        objectName: "send_later"
        visible: view.screen.panel === ReportScreen.SendLater
        iconName: "schedule_send"
        title: view.screen.outcomeTitle
        text: view.screen.outcomeText

        Button {
            objectName: "ok_btn"
            width: parent.width
            look: Button.Primary
            text: "OK"
            onClicked: view.screen.closeNoInternet()
        }
    }
}
