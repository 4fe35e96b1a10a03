import QtQuick
import Nautelo

Dialog {
    id: dialog

    required property Prompts prompts

    objectName: "hundred"
    iconName: "celebration"
    title: "Merci de votre fidélité\u00A0!"
    text: "Vous ouvrez Nautelo pour la centième fois. Faites-le connaître à vos proches."

    Button {
        objectName: "shareIt"
        width: parent.width
        enabled: dialog.prompts.hasSharePage
        look: Button.Primary
        text: "Partager"
        onClicked: dialog.prompts.goFacebook2()
    }
    Button {
        objectName: "dontShare"
        width: parent.width
        look: Button.Quiet
        text: "Pas maintenant"
        onClicked: dialog.prompts.closeShare()
    }
}
