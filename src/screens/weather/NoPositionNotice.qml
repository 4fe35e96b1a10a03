import QtQuick
import Nautelo

// Says that the forecast at the device's position needs its location.
Dialog {
    id: dialog

    required property WeatherTableScreen screen

    objectName: "gps_message"
    iconName: "location_off"
    title: "Position indisponible"
    text: "Activez la localisation de l’appareil et autorisez Nautelo à l’utiliser, "
          + "ou choisissez une commune dans la liste."

    Button {
        objectName: "ok_will_gps"
        width: parent.width
        look: Button.Primary
        text: "OK"
        onClicked: dialog.screen.closeThisMessage()
    }
}
