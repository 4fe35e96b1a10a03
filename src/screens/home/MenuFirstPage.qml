import QtQuick
import Nautelo

// In English only the protected species are offered, beside the switch to French.
Page {
    id: page

    required property HomeMenu menu
    readonly property bool french: !menu.english
    readonly property int tileHeight: menu.offersWatch ? 131 : 147

    title: "Menu"
    closeName: "close_menu"
    leftRoom: 44
    onClosed: menu.hideMenu()

    // Where home's menu button is, so that a second tap undoes the first.
    IconButton {
        objectName: "close_menu2"
        x: 10
        y: 10
        iconName: "menu_open"
        text: page.french ? "Fermer le menu" : "Close the menu"
        onClicked: page.menu.hideMenu()
    }

    Flow {
        x: Theme.margin
        y: 76
        width: page.width - 2 * x
        spacing: Theme.gap

        Button {
            objectName: "dangerBtnCharm"
            visible: page.french
            width: parent.width
            height: 88
            look: Button.Danger
            iconName: "sos"
            iconSize: 36
            text: "Alerte détresse"
            textSize: Theme.titleSize
            textWeight: Font.Bold
            onClicked: page.menu.dangerClicked()
        }
        MenuTile {
            objectName: "reserves"
            visible: page.french
            height: page.tileHeight
            iconName: "map"
            text: "Carte des réserves"
            onClicked: page.menu.goToReserves()
        }
        MenuTile {
            objectName: "pecheur"
            visible: page.french
            height: page.tileHeight
            iconName: "phishing"
            text: "Pêcheurs"
            onClicked: page.menu.goPecheur()
        }
        MenuTile {
            objectName: "canaux"
            visible: page.french
            height: page.tileHeight
            iconName: "cell_tower"
            text: "VHF et contacts"
            onClicked: page.menu.goToCanaux()
        }
        MenuTile {
            objectName: "consignes"
            visible: page.french
            height: page.tileHeight
            iconName: "info"
            text: "Consignes en mer"
            onClicked: page.menu.goToConsignesMer()
        }
        MenuTile {
            objectName: "poissons"
            visible: page.french
            height: page.tileHeight
            iconName: "set_meal"
            text: "Poissons"
            onClicked: page.menu.goToPoissons()
        }
        MenuTile {
            objectName: "protege"
            captionName: "species_txt"
            height: page.tileHeight
            iconName: "shield"
            text: page.french ? "Espèces protégées" : "protected species"
            onClicked: page.menu.goToEspeces()
        }
        MenuTile {
            objectName: "acanthaster"
            visible: page.french
            height: page.tileHeight
            iconName: "flag"
            text: "Signaler des acanthasters"
            onClicked: page.menu.goToAcanthaster()
        }
        MenuTile {
            objectName: "infos"
            visible: page.french
            height: page.tileHeight
            iconName: "person"
            text: "Mes informations"
            onClicked: page.menu.goInformation()
        }
        MenuTile {
            objectName: "fr_btn"
            visible: !page.french
            height: page.tileHeight
            iconName: "translate"
            text: "Français"
            onClicked: page.menu.goFrench()
        }
        LinkRow {
            objectName: "watch"
            visible: page.menu.offersWatch
            enabled: page.menu.hasWatchPage
            width: parent.width
            iconName: "watch"
            leavesApp: true
            text: page.french ? "Les marées sur votre montre" : "The tides on your watch"
            onClicked: page.menu.goWatch()
        }
        Label {
            visible: !page.french
            width: parent.width
            padding: 4
            topPadding: Theme.gap
            text: "The distress alert, the reserve map and the other guides are in French only. "
                  + "In distress, call 16 by phone or on VHF."
            color: Theme.textSecondary
        }
    }
}
