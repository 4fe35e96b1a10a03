import QtQuick
import Nautelo

// Says why a chart cannot open.
Dialog {
    id: dialog

    required property ChartPanels panels
    property bool english

    iconName: "wifi_off"
    title: english ? "No internet connection" : "Pas de connexion internet"
    text: english ? "The charts need the network. Once you are connected, start Nautelo again."
                  : "Les graphiques ont besoin du réseau. Une fois la connexion rétablie, relancez Nautelo."

    Button {
        objectName: "read_message"
        width: parent.width
        look: Button.Primary
        text: "OK"
        onClicked: dialog.panels.hide_internet_window()
    }
}
