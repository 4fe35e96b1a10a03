import QtQuick
import Nautelo

Page {
    id: page

    required property HomeMenu menu
    readonly property int tileHeight: 230

    title: "Pêcheurs"
    closeName: "menuBar"
    leftRoom: 44
    onClosed: menu.hideMenu()

    IconButton {
        objectName: "close2nd"
        x: 10
        y: 10
        iconName: "arrow_back"
        text: "Retour au menu"
        onClicked: page.menu.close2ndMenu()
    }

    Flow {
        x: Theme.margin
        y: 76
        width: page.width - 2 * x
        spacing: Theme.gap

        MenuTile {
            objectName: "quotas"
            width: parent.width
            height: page.tileHeight
            iconName: "scale"
            text: "Quotas de pêche"
            onClicked: page.menu.goToQuotas()
        }
        MenuTile {
            objectName: "calendar"
            height: page.tileHeight
            iconName: "event_available"
            text: "Calendrier du mois"
            onClicked: page.menu.goToCalendar()
        }
        MenuTile {
            objectName: "calendarAn"
            height: page.tileHeight
            iconName: "calendar_month"
            text: "Calendrier de l’année"
            onClicked: page.menu.goToCalendarAn()
        }
        MenuTile {
            objectName: "priv"
            height: page.tileHeight
            iconName: "sailing"
            text: "Règles de la plaisance"
            onClicked: page.menu.goToPriv()
        }
        MenuTile {
            objectName: "pro"
            height: page.tileHeight
            iconName: "directions_boat"
            text: "Pêche professionnelle"
            onClicked: page.menu.goToPro()
        }
    }
}
