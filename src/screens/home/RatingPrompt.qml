import QtQuick
import Nautelo

Dialog {
    id: dialog

    required property Prompts prompts

    objectName: "evaluate_window"
    iconName: "star"
    title: "Nautelo vous est utile\u00A0?"
    text: "Une note dans la boutique d’applications aidera d’autres usagers du lagon à le trouver."

    Button {
        objectName: "evaluateNow"
        width: parent.width
        enabled: dialog.prompts.hasStorePage
        look: Button.Primary
        text: "Donner une note"
        onClicked: dialog.prompts.goPlayStore()
    }
    Button {
        objectName: "noTime"
        width: parent.width
        look: Button.Quiet
        text: "Pas maintenant"
        onClicked: dialog.prompts.closeEvaluate()
    }
}
