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

    // Made only when it is asked, so that the first frame waits for none of its controls.
    LazyOverlay {
        visible: view.screen.choosingLanguage
        file: Qt.resolvedUrl("LanguageDialog.qml")
        given: ({ screen: view.screen })
    }
}
