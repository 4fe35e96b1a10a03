import QtQuick
import Nautelo

Dialog {
    id: question

    required property MapEntryScreen screen

    objectName: "sharingQuestion"
    iconName: "share"
    title: "Partager votre position ?"
    text: "Tant que la carte est ouverte, Nautelo peut envoyer votre position à son "
          + "serveur de cartes. La carte fonctionne aussi sans ce partage, et vous pourrez "
          + "changer d'avis dans ses réglages."

    Button {
        objectName: "yesShare"
        width: parent.width
        look: Button.Primary
        text: "Oui, partager"
        onClicked: question.screen.shareIt()
    }
    Button {
        objectName: "noShare"
        width: parent.width
        look: Button.Quiet
        text: "Non, ne pas partager"
        onClicked: question.screen.doNotShareIt()
    }
}
