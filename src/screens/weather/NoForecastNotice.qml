import QtQuick
import Nautelo

// Says that no forecast came, and the reasons it may have.
Dialog {
    id: dialog

    required property WeatherTableScreen screen

    objectName: "noInternet_msg"
    iconName: "cloud_off"
    title: "Prévisions indisponibles"
    text: "Nautelo n’a pas pu obtenir les prévisions\u00A0: soit il n’y a pas de connexion, "
          + "soit le service météo est indisponible ou n’est pas configuré."

    Button {
        objectName: "ok_will"
        width: parent.width
        look: Button.Primary
        text: "OK"
        onClicked: dialog.screen.goBackHome()
    }
}
