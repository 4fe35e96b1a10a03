import QtQuick
import Nautelo

// The place of one of the bulletin's pictures, also while it is awaited or missing.
Card {
    id: place

    required property RemotePicture picture
    property bool waiting
    readonly property bool loaded: picture.loaded

    Accessible.role: Accessible.Graphic
    Accessible.name: loaded ? "Carte des prévisions" : "Pas d’image"

    RemotePictureView {
        anchors.fill: parent
        anchors.margins: Theme.gap
        picture: place.picture
    }

    Spinner {
        anchors.centerIn: parent
        visible: place.waiting
    }

    Icon {
        anchors.centerIn: parent
        visible: !place.waiting && !place.loaded
        name: "image_not_supported"
        size: 40
        color: Theme.textSecondary
    }
}
