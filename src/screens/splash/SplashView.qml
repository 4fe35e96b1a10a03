import QtQuick
import Nautelo

Item {
    id: view

    required property SplashScreen screen

    anchors.fill: parent

    Intro {
        objectName: "intro"
        y: 130
        duration: view.screen.introDuration
    }

    LoadingProgress {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 600
        progress: view.screen.progress
    }

    Icon {
        objectName: "complete"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 610
        name: "anchor"
        size: 32
        color: Theme.textSecondary
        visible: view.screen.progress === 1 && !view.screen.choosingLanguage
    }

    Dialog {
        objectName: "language"
        visible: view.screen.choosingLanguage
        dims: false
        title: "Choisissez votre langue"
        text: "Choose your language"

        Button {
            objectName: "fr_btn"
            width: parent.width
            look: Button.Primary
            text: "Français"
            onClicked: view.screen.inFrench()
        }
        Button {
            objectName: "en_btn"
            width: parent.width
            look: Button.Primary
            text: "English"
            onClicked: view.screen.inEnglish()
        }
    }
}
