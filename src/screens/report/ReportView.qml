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

    LazyOverlay {
        visible: view.screen.panel === ReportScreen.Confirmation
        file: Qt.resolvedUrl("AcceptedDialog.qml")
        given: ({ screen: view.screen })
    }

    LazyOverlay {
        visible: view.screen.panel === ReportScreen.SendLater
        file: Qt.resolvedUrl("SendLaterDialog.qml")
        given: ({ screen: view.screen })
    }
}
