pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The parts of the bulletin that one day box opens.
Item {
    id: view

    required property WeatherBulletinScreen screen

    IconButton {
        id: back
        objectName: "recul"
        x: 10
        y: 10
        iconName: "arrow_back"
        text: "Retour"
        onClicked: view.screen.prev_menu()
    }

    Label {
        x: back.x + back.width + Theme.gap
        height: Theme.headerHeight
        verticalAlignment: Text.AlignVCenter
        text: view.screen.boxLabels[Math.max(0, view.screen.openBox)]
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
        font.capitalization: Font.Capitalize
        Accessible.role: Accessible.Heading
    }

    ScrollArea {
        x: Theme.margin
        y: Theme.headerHeight
        width: view.width - 2 * x
        height: site.y - y - Theme.gap

        Repeater {
            model: view.screen.dayTexts

            BulletinSheet {
                required property var modelData

                width: site.width
                textName: modelData.name
                text: modelData.text
            }
        }
    }

    StatusNote {
        objectName: "noBulletin"
        x: 2 * Theme.margin
        y: 260
        width: view.width - 2 * x
        visible: view.screen.dayTexts.length === 0
        kind: view.screen.waiting ? StatusNote.Waiting
                                  : view.screen.failed ? StatusNote.Failed : StatusNote.Empty
        text: ["Chargement du bulletin…", "Pas de texte pour ce jour", "Bulletin indisponible"][kind]
        detail: view.screen.failed ? "Le bulletin n’a pas pu être téléchargé."
              : view.screen.beforeFirstEdition ? "Le bulletin s’affiche de 5 h à minuit." : ""
    }

    LinkRow {
        id: site
        objectName: "goMeteoNc"
        x: Theme.margin
        y: view.height - height - Theme.margin
        width: view.width - 2 * x
        enabled: view.screen.hasWeatherSite
        iconName: "language"
        text: "Site de la météo calédonienne"
        leavesApp: true
        onClicked: view.screen.goMeteoWeb()
    }
}
