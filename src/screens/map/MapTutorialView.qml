pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// A boat leaves Nouméa for îlot Maître on a small copy of the map, while each button has its turn.
Page {
    id: view

    required property MapTutorialScreen screen
    readonly property var steps: [
        { button: "centerMapImg", title: "Retrouvez-vous",
          text: "Le point bleu, c'est vous. Ce bouton ramène la carte sur votre position." },
        { button: "", title: "Repérez les réserves",
          text: "La ligne du bas passe au rouge quand vous y entrez. Touchez-en une pour lire son nom." },
        { button: "savePosition", title: "Gardez vos repères",
          text: "Ce bouton pose un repère là où vous êtes. Touchez le repère pour le supprimer." },
        { button: "sharePosition", title: "Choisissez de partager",
          text: "Votre position n'est envoyée qu'avec votre accord, qui se règle ici." },
        { button: "downloadImg", title: "Partez sans réseau",
          text: "Côtes et réserves sont toujours là. Ce bouton y ajoute un fond de carte." }
    ]
    // From 0 on the first page to just under the number of steps on the last.
    readonly property real position: (screen.page - 1) / screen.lastPage * steps.length
    readonly property int step: Math.floor(position)
    readonly property real sailed: Math.min(position / 1.4, 1)

    title: "Découvrir la carte"
    onClosed: screen.goBackHome()

    Item {
        objectName: "tutoCarte_388"
        y: Theme.headerHeight
        width: view.width
        height: footer.y + footer.height

        MapHeader {
            id: header
            pointedAt: view.steps[view.step].button

            MouseArea { anchors.fill: parent }
        }

        Rectangle {
            id: chart
            y: header.height
            width: view.width
            height: 340
            color: Theme.mapSea

            Image {
                anchors.fill: parent
                source: view.screen.picture
                sourceSize.width: 2 * width
                sourceSize.height: 2 * height
                asynchronous: true
            }
            Label {
                x: 340
                y: 112
                text: "Nouméa"
                color: Theme.ink
                font.pixelSize: Theme.smallSize
                font.weight: Font.DemiBold
            }
            Rectangle {
                id: reserve
                x: 226
                y: 237
                width: 66
                height: 61
                color: Theme.mapReserve
                border.color: Theme.danger
                border.width: 2
            }
            Rectangle {
                id: boat
                x: 290 - 36 * view.sailed
                y: 168 + 78 * view.sailed
                width: 20
                height: 20
                radius: 10
                color: Theme.mapBlue
                border.color: Theme.paper
                border.width: 3
            }
            Icon {
                visible: view.step >= 2
                anchors.horizontalCenter: boat.horizontalCenter
                y: boat.y - 26
                size: 38
                name: "place"
                color: Theme.sea
            }
        }

        MapFooter {
            id: footer
            y: chart.y + chart.height
            inReserve: boat.y + boat.height / 2 > reserve.y
            coordinates: "Exemple"
            locationFound: false
            area: inReserve ? "Vous êtes dans une réserve" : "Vous n'êtes pas dans une réserve"
        }
    }

    Column {
        id: caption
        x: Theme.margin
        y: 556
        width: view.width - 2 * x
        spacing: 12

        Row {
            spacing: Theme.gap

            Repeater {
                model: view.steps.length

                Card {
                    id: segment

                    required property int index

                    width: (caption.width + Theme.gap) / view.steps.length - Theme.gap
                    height: 6
                    color: Theme.line

                    Card {
                        width: segment.width * Math.max(0, Math.min(view.position - segment.index, 1))
                        height: 6
                        color: Theme.accent
                    }
                }
            }
        }
        Label {
            objectName: "stepTitle"
            width: caption.width
            topPadding: Theme.gap
            text: view.steps[view.step].title
            font.pixelSize: Theme.headlineSize
            font.weight: Font.Bold
        }
        Label {
            width: caption.width
            text: view.steps[view.step].text
            color: Theme.textSecondary
            lineHeight: 1.15
        }
    }

    Button {
        objectName: "skipTutorial"
        x: Theme.margin
        y: view.height - height - Theme.margin
        width: caption.width
        look: Button.Accent
        iconName: "map"
        text: "Ouvrir la carte"
        onClicked: view.screen.goTo25()
    }
}
