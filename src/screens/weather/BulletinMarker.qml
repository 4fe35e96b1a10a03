import Nautelo

// Stays in home's header for as long as a special bulletin is in force.
Button {
    required property BulletinAlert alert
    property bool english

    objectName: "bms_alert"
    visible: alert.inForce
    height: Theme.touchSize
    radius: height / 2
    look: Button.Danger
    iconName: "warning"
    text: english ? "Warning" : "Alerte météo"
    onClicked: alert.showBMS()
}
