import QtQuick
import Nautelo

// Says that the service has the report, and leads to the map of the observations.
Dialog {
    id: dialog

    required property ReportScreen screen

    objectName: "confirmation_window"
    iconName: "check_circle"
    title: screen.outcomeTitle
    text: screen.outcomeText

    LinkRow {
        objectName: "goMapIrd"
        width: parent.width
        enabled: dialog.screen.hasSite
        light: true
        iconName: "map"
        text: "Voir la carte des observations"
        leavesApp: true
        onClicked: dialog.screen.go_map_ird()
    }
    Button {
        objectName: "ok_btn"
        width: parent.width
        look: Button.Primary
        text: "OK"
        onClicked: dialog.screen.goBackHomeIRD()
    }
}
