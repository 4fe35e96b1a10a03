import QtQuick
import Nautelo

// How much of the app's content has loaded. It goes when all of it has.
Column {
    id: loading

    property real progress: 0
    // Tells one screen's controls from another's.
    property string nameSuffix

    width: 240
    spacing: Theme.gap
    visible: progress < 1

    Label {
        objectName: "txtChargement" + loading.nameSuffix
        text: "Chargement"
        color: Theme.textSecondary
    }

    Card {
        width: loading.width
        height: 6

        Card {
            objectName: "bar_mc" + loading.nameSuffix
            width: loading.width * loading.progress
            height: 6
            color: Theme.accent
        }
    }

    Label {
        objectName: "loader_txt" + loading.nameSuffix
        text: Math.floor(loading.progress * 100) + "%"
        color: Theme.textSecondary
    }
}
