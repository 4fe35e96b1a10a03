import QtQuick
import Nautelo

// The map's five buttons. Their 32 px pictures have touch targets of 48 px around them.
Rectangle {
    id: header

    // The `objectName` of a button to outline.
    property string pointedAt

    signal back()
    signal centre()
    signal save()
    signal settings()
    signal download()

    width: Theme.stageWidth
    height: Theme.headerBarHeight
    color: Theme.paperTint

    component Tool: IconButton {
        property bool pointed

        y: 1
        light: true
        color: pointed ? Theme.highlight : "transparent"
        iconColor: Theme.sea
    }

    Tool {
        objectName: "backArrow"
        x: 5
        iconName: "arrow_back"
        text: "Retour à l'accueil"
        onClicked: header.back()
    }
    Tool {
        objectName: "centerMapImg"
        x: 65
        pointed: header.pointedAt === objectName
        iconName: "my_location"
        text: "Centrer sur ma position"
        onClicked: header.centre()
    }
    Button {
        objectName: "savePosition"
        x: 140
        y: 1
        width: 200
        height: Theme.touchSize
        topInset: 5
        bottomInset: 5
        look: header.pointedAt === objectName ? Button.Quiet : Button.Primary
        color: header.pointedAt === objectName ? Theme.highlight : Theme.sea
        iconName: "add_location"
        text: "Garder ma position"
        textSize: 15
        onClicked: header.save()
    }
    Tool {
        objectName: "sharePosition"
        x: 360
        pointed: header.pointedAt === objectName
        iconName: "share"
        text: "Réglages de la carte"
        onClicked: header.settings()
    }
    Tool {
        objectName: "downloadImg"
        x: 425
        pointed: header.pointedAt === objectName
        iconName: "file_download"
        text: "Télécharger des cartes"
        onClicked: header.download()
    }
}
