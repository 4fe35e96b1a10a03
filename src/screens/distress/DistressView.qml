import QtQuick
import Nautelo

Page {
    id: view

    required property DistressScreen screen
    readonly property string callSixteen: "Appelez le 16 (téléphone ou VHF)"

    title: "Alerte détresse"
    closeName: "exitDanger"
    onClosed: screen.goBackHome()

    // The button never moves, whatever warnings come and go beneath it.
    Rectangle {
        id: halo
        x: (view.width - width) / 2
        y: Theme.headerHeight + 20
        width: 280
        height: width
        radius: width / 2
        color: Qt.alpha(Theme.danger, 0.25)

        Tappable {
            objectName: "redButton"
            anchors.fill: parent
            anchors.margins: 24
            radius: width / 2
            color: Theme.danger
            pressedColor: Qt.darker(color, 1.25)
            text: "Lancer une alerte de détresse"
            onClicked: view.screen.confirmWindowDetresse()

            Label {
                anchors.centerIn: parent
                text: "SOS"
                font.pixelSize: 64
                font.weight: Font.Bold
                Accessible.ignored: true
            }
        }
    }

    Column {
        id: advice
        x: Theme.margin
        y: halo.y + halo.height + 20
        width: view.width - 2 * x
        spacing: 6
        visible: notes.visible // Each panel says it again.

        Label {
            objectName: "callSixteen"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.callSixteen
            color: Theme.highlight
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Les secours en mer répondent jour et nuit.\nLe bouton SOS ne remplace pas cet appel."
            color: Theme.textSecondary
            lineHeight: 1.1
        }
    }

    ScrollArea {
        id: notes
        x: Theme.margin
        y: advice.y + advice.height + Theme.margin
        width: view.width - 2 * x
        height: view.height - y - Theme.margin
        visible: view.screen.step === DistressScreen.Ready

        DistressWarning {
            objectName: "warning_geolocation"
            visible: view.screen.locationOff
            width: notes.innerWidth
            iconName: "location_off"
            title: "Localisation désactivée"
            text: "Activez-la et autorisez Nautelo à l’utiliser pour être localisé."
            buttonName: "okBtn"
            buttonText: "Accueil"
            onAnswered: view.screen.goBackHome()
        }
        DistressWarning {
            objectName: "noInfos"
            visible: view.screen.profileMissing
            width: notes.innerWidth
            iconName: "person_off"
            title: "Profil incomplet"
            text: "L’alerte a besoin de votre nom et de votre téléphone."
            buttonName: "understand"
            buttonText: "Compléter"
            onAnswered: view.screen.goToInfos2()
        }
        DistressWarning {
            objectName: "noInternetDanger"
            visible: view.screen.offline
            width: notes.innerWidth
            iconName: "cloud_off"
            title: "Pas d’Internet"
            text: "Le relais risque d’être injoignable. Le SMS peut partir."
            buttonName: "understand"
            buttonText: "Compris"
            onAnswered: view.screen.closeNoInternetDanger()
        }
        DistressPosition {
            width: notes.innerWidth
            screen: view.screen
        }
        Card {
            width: notes.innerWidth
            height: script.height

            Column {
                id: script
                padding: Theme.margin
                spacing: 10

                Label {
                    text: "Au 16, dites clairement\u00A0:"
                    font.weight: Font.DemiBold
                }
                IconLine {
                    iconName: "sailing"
                    text: "le nom du bateau et sa position"
                }
                IconLine {
                    iconName: "support"
                    text: "ce qui se passe, l’aide qu’il vous faut"
                }
                IconLine {
                    iconName: "groups"
                    text: "le nombre de personnes à bord"
                }
            }
        }
    }

    LazyOverlay {
        visible: view.screen.step === DistressScreen.Confirming
        file: Qt.resolvedUrl("ConfirmAlertDialog.qml")
        given: ({ screen: view.screen, callSixteen: view.callSixteen })
    }

    LazyOverlay {
        visible: view.screen.step === DistressScreen.Sent
        file: Qt.resolvedUrl("AlertSentDialog.qml")
        given: ({ screen: view.screen, title: view.callSixteen })
    }
}
