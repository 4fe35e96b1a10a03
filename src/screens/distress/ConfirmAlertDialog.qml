import QtQuick
import Nautelo

// Asks once more before an alert goes, and says what will happen when it does.
Dialog {
    id: dialog

    required property DistressScreen screen
    required property string callSixteen

    objectName: "confirmDetress"
    iconName: "warning"
    iconColor: Theme.danger
    title: "Envoyer l’alerte\u00A0?"
    text: (screen.hasRelay
           ? "Votre position part au relais de détresse, et un SMS s’ouvre pour votre proche. "
           : "Un SMS s’ouvre pour votre proche, avec votre position. ")
          + callSixteen + " dans tous les cas."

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
        objectName: "envoieDetresse"
        width: parent.width
        height: 72
        look: Button.Danger
        iconName: "send"
        text: "Envoyer l’alerte"
        textSize: Theme.largeSize
        onClicked: dialog.screen.sendAlert()
    }
    Button {
        objectName: "cancelDetresse"
        width: parent.width
        look: Button.Quiet
        text: "Annuler"
        onClicked: dialog.screen.goBackHome()
    }
}
