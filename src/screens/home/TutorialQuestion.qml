import QtQuick
import Nautelo

Dialog {
    id: dialog

    required property Prompts prompts
    property bool english

    objectName: "tutoMessage"
    iconName: "explore"
    title: english ? "Welcome aboard" : "Bienvenue à bord"
    textName: "tuto_text"
    text: english ? "Do you wish to see the tutorial of the app ?"
                  : "Souhaitez-vous découvrir l’application en quatre astuces\u00A0?"

    Button {
        objectName: "yes_tuto"
        width: parent.width
        look: Button.Primary
        text: dialog.english ? "Yes, show me" : "Oui, montrez-moi"
        onClicked: dialog.prompts.seeTuto()
    }
    Button {
        objectName: "no_tuto"
        width: parent.width
        look: Button.Quiet
        text: dialog.english ? "No, thanks" : "Non merci"
        onClicked: dialog.prompts.noTuto()
    }
}
