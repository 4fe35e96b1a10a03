import QtQuick
import Nautelo

// Home's buttons to the text bulletin, which exists in French only, and to the special bulletin.
Row {
    id: row

    required property BulletinAlert alert
    property bool english

    height: Theme.touchSize
    spacing: Theme.gap

    Button {
        objectName: "goBulletin"
        visible: !row.english
        width: (row.width - row.spacing) / 2
        height: row.height
        iconName: "article"
        text: "Bulletin"
        onClicked: row.alert.goBulletin()
    }
    Button {
        objectName: "goToBMS"
        width: row.english ? row.width : (row.width - row.spacing) / 2
        height: row.height
        enabled: row.alert.inForce
        look: row.alert.inForce ? Button.Danger : Button.Plain
        iconName: "warning"
        text: row.english ? "Weather warning (BMS)" : "BMS"
        onClicked: row.alert.showBMS()
    }
}
