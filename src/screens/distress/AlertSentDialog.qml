import QtQuick
import Nautelo

// Follows an alert by each of its two ways, and claims nothing that has not happened.
Dialog {
    id: dialog

    required property DistressScreen screen

    objectName: "signalSent"

    IconLine {
        objectName: "smsState"
        width: parent.width
        iconName: dialog.screen.smsOpened ? "sms" : "sms_failed"
        iconColor: dialog.screen.smsOpened ? Theme.inkAccent : Theme.danger
        text: dialog.screen.smsLine
        color: Theme.ink
    }

    Card {
        visible: !dialog.screen.smsOpened
        width: parent.width
        height: message.height
        radius: 12
        color: "transparent"
        border.color: Theme.paperLine
        border.width: 2

        Label {
            id: message
            objectName: "smsText"
            width: parent.width
            padding: Theme.margin
            text: dialog.screen.smsText
            color: Theme.ink
        }
    }

    IconLine {
        objectName: "relayState"
        width: parent.width
        topPadding: 14
        bottomPadding: 14
        waiting: dialog.screen.relayTrying
        iconName: dialog.screen.relayReceived ? "check_circle" : "error"
        iconColor: waiting ? Theme.inkSecondary
                           : dialog.screen.relayReceived ? Theme.inkAccent : Theme.danger
        text: dialog.screen.relayLine
        color: Theme.ink
    }

    DistressPosition {
        width: parent.width
        screen: dialog.screen
        light: true
    }

    Item {
        width: 1
        height: 4
    }

    Button {
        objectName: "exitDetress"
        width: parent.width
        look: Button.Primary
        text: "Retour à l’accueil"
        onClicked: dialog.screen.goBackHome()
    }
}
