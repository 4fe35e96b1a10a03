import QtQuick
import Nautelo

// The first run's question, put to the user in both languages.
Dialog {
    id: dialog

    required property SplashScreen screen

    objectName: "language"
    dims: false
    title: "Choisissez votre langue"
    text: "Choose your language"

    Button {
        objectName: "fr_btn"
        width: parent.width
        look: Button.Primary
        text: "Français"
        onClicked: dialog.screen.inFrench()
    }
    Button {
        objectName: "en_btn"
        width: parent.width
        look: Button.Primary
        text: "English"
        onClicked: dialog.screen.inEnglish()
    }
}
