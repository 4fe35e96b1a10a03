import QtQuick
import Nautelo

Page {
    id: view

    required property SpecialBulletinScreen screen
    readonly property bool hasText: screen.text !== ""

    title: "Bulletin météo spécial"
    closeName: "back_btn"
    onClosed: screen.goBack()

    ScrollArea {
        id: area
        x: Theme.margin
        y: Theme.headerHeight
        width: view.width - 2 * x
        height: view.height - y - Theme.margin
        visible: view.hasText

        Card {
            width: area.width
            height: Theme.controlHeight
            color: Theme.danger

            Row {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                Icon {
                    name: "warning"
                    color: Theme.text
                }
                Label {
                    text: "À lire avant de prendre la mer"
                    font.pixelSize: Theme.largeSize
                    font.weight: Font.Bold
                }
            }
        }

        BulletinSheet {
            width: area.width
            textName: "bms_txt"
            text: view.screen.text
        }
    }

    StatusNote {
        y: 260
        width: view.width
        visible: !view.hasText
        text: "Aucun bulletin reçu"
    }
}
