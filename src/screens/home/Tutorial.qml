import QtQuick
import Nautelo

// Four tips, each of which lights up the control that it speaks of. A tap anywhere moves on.
Spotlight {
    required property Prompts prompts
    property bool english
    required property var targets
    readonly property int index: Math.max(0, prompts.tutorialTip - 1)
    readonly property var tip: tips[index]
    readonly property var tips: [
        {
            label: "play_the_tuto",
            iconName: "calendar_month",
            french: "Choisissez un des sept prochains jours, ou n’importe quelle date dans le calendrier.",
            english: "Pick one of the next seven days, or any date in the calendar."
        }, {
            label: "menu",
            iconName: "menu",
            french: "Le menu mène à l’alerte détresse, à la carte des réserves et aux guides.",
            english: "The menu leads to the protected species, and to the French version."
        }, {
            label: "hand",
            iconName: "swipe",
            french: "Touchez ces boutons, ou glissez le doigt\u00A0: vers la gauche pour la courbe de marée, vers la droite pour le vent.",
            english: "Tap these buttons, or swipe: to the left for the tides graph, to the right for the wind."
        }, {
            label: "ville",
            iconName: "place",
            french: "Choisissez votre port parmi les douze. Nautelo s’en souviendra.",
            english: "Choose your port among the twelve. Nautelo will remember it."
        }
    ]

    objectName: tip.label
    target: targets[index]
    iconName: tip.iconName
    text: english ? tip.english : tip.french
    footer: (index + 1) + " / " + tips.length + "  ·  "
            + (english ? "Tap to continue" : "Touchez pour continuer")
    onClicked: prompts.nextTip()
}
