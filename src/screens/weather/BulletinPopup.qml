import QtQuick
import Nautelo

Dialog {
    id: dialog

    required property BulletinAlert alert
    property bool english

    objectName: "bms_message"
    iconName: "warning"
    iconColor: Theme.danger
    title: english ? "Marine weather warning" : "Bulletin météo spécial"
    text: english ? "A special marine bulletin, in French, is in force. Read it before going to sea."
                  : "Un bulletin spécial marine est en cours. Lisez-le avant de prendre la mer."

    Button {
        objectName: "seeItNow"
        width: parent.width
        look: Button.Danger
        text: dialog.english ? "Read the bulletin" : "Lire le bulletin"
        onClicked: dialog.alert.showBMS()
    }
    Button {
        objectName: "notNow"
        width: parent.width
        look: Button.Quiet
        text: dialog.english ? "Later" : "Plus tard"
        onClicked: dialog.alert.hideBMS()
    }
}
