import QtQuick
import Nautelo

// Announces the swipe. The text's blank lines leave room for the picture.
Dialog {
    id: dialog

    required property Prompts prompts
    property bool english

    objectName: "nouveau"
    Accessible.name: english ? "New" : "Nouveau"

    Label {
        objectName: "new_popUp"
        width: parent.width
        bottomPadding: Theme.gap
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.StyledText
        text: dialog.english
              ? " NEW : <br><br><br><br> Swipe your finger from the right to the left in order to display the tides graph"
              : "NOUVEAU\u00A0:<br><br><br><br>Glissez le doigt de la droite vers la gauche pour afficher le marégramme"
        color: Theme.ink
        font.pixelSize: Theme.largeSize
        font.weight: Font.Medium

        Row {
            objectName: dialog.english ? "icon_tide_en" : "icon_tide_fr"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 36
            spacing: Theme.margin

            Icon {
                name: "ssid_chart"
                size: 48
                color: Theme.sea
            }
            Icon {
                name: "swipe_left"
                size: 48
                color: Theme.inkAccent
            }
        }
    }
    Button {
        objectName: "ok_new"
        width: parent.width
        look: Button.Primary
        text: "OK"
        onClicked: dialog.prompts.closeNewFunction()
    }
}
