import QtQuick
import Nautelo

Page {
    id: view

    required property MapSettingsScreen screen

    title: "Réglages de la carte"
    closeName: "exitSettings"
    onClosed: screen.goBackToMap()

    Column {
        id: body
        x: Theme.margin
        y: Theme.headerHeight
        width: view.width - 2 * x
        spacing: Theme.gap

        Card {
            width: body.width
            height: 280

            Rectangle {
                id: badge
                x: (parent.width - width) / 2
                y: 32
                width: 112
                height: 112
                radius: 56
                color: view.screen.sharing ? Theme.accent : Theme.card

                Icon {
                    anchors.centerIn: parent
                    size: 56
                    name: view.screen.sharing ? "location_on" : "lock"
                    color: view.screen.sharing ? Theme.ink : Theme.accent
                }
            }
            Column {
                x: 24
                y: badge.y + badge.height + 20
                width: parent.width - 2 * x
                spacing: Theme.gap

                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.screen.sharing ? "Votre position est partagée"
                                              : "Votre position reste privée"
                    font.pixelSize: Theme.titleSize
                    font.weight: Font.Bold
                }
                Label {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: view.screen.sharing
                          ? "Tant que la carte est ouverte, elle l'envoie au serveur de cartes de Nautelo."
                          : "La carte ne l'envoie à personne, et vous signale tout de même les réserves."
                    color: Theme.textSecondary
                }
            }
        }

        Tappable {
            id: toggle
            objectName: "doNotSendGPSToggle"
            width: body.width
            height: 72
            text: "Partager ma position"
            checked: view.screen.sharing
            Accessible.role: Accessible.CheckBox
            Accessible.checked: checked
            onClicked: view.screen.onDoNotSendGPSToggle()

            Label {
                x: 20
                anchors.verticalCenter: parent.verticalCenter
                text: toggle.text
                font.weight: Font.Medium
                Accessible.ignored: true
            }
            Card {
                x: toggle.width - width - 20
                anchors.verticalCenter: parent.verticalCenter
                width: 60
                height: 32
                color: toggle.checked ? Theme.accent : Theme.cardPressed

                Card {
                    x: toggle.checked ? 32 : 4
                    y: 4
                    width: 24
                    height: 24
                    color: toggle.checked ? Theme.ink : Theme.text

                    Behavior on x { NumberAnimation { duration: Theme.quickDuration } }
                }
            }
        }

        Label {
            width: body.width
            padding: Theme.gap
            text: "Ce partage n'alerte pas les secours. Les positions que vous gardez sur la carte "
                  + "restent sur cet appareil."
            color: Theme.textSecondary
            font.pixelSize: Theme.smallSize
        }
    }

    Button {
        x: Theme.margin
        y: view.height - height - Theme.margin
        width: body.width
        look: Button.Accent
        iconName: "map"
        text: "Retour à la carte"
        onClicked: view.screen.goBackToMap()
    }
}
