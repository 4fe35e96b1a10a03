pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

Item {
    id: view

    required property FishingCalendarScreen screen

    anchors.fill: parent

    GuideView {
        screen: view.screen

        head: Column {
            id: head
            width: Theme.stageWidth - 2 * Theme.margin
            spacing: Theme.gap

            Card {
                width: head.width
                height: Theme.controlHeight

                IconButton {
                    objectName: "removeOne"
                    width: 72
                    height: parent.height
                    enabled: view.screen.hasPreviousMonth
                    iconName: "chevron_left"
                    text: "Mois précédent"
                    onClicked: view.screen.removeMonth()
                }
                Label {
                    objectName: "mois_txt"
                    anchors.centerIn: parent
                    text: view.screen.monthName
                    color: Theme.highlight
                    font.pixelSize: Theme.titleSize
                    font.weight: Font.Bold
                }
                IconButton {
                    objectName: "addOne"
                    x: parent.width - width
                    width: 72
                    height: parent.height
                    enabled: view.screen.hasNextMonth
                    iconName: "chevron_right"
                    text: "Mois suivant"
                    onClicked: view.screen.addMonth()
                }
            }

            Repeater {
                model: view.screen.species

                Card {
                    id: card

                    required property var modelData
                    required property int index
                    readonly property bool closed: view.screen.closed[index]

                    width: head.width
                    height: Math.max(102, words.height + 16)

                    Rectangle {
                        x: 8
                        y: 8
                        width: 140
                        height: card.height - 2 * y
                        radius: 10
                        color: Theme.paperTint

                        Drawing {
                            anchors.centerIn: parent
                            width: 130
                            height: 78
                            file: card.modelData.picture
                        }
                    }

                    Column {
                        id: words
                        x: 162
                        anchors.verticalCenter: parent.verticalCenter
                        width: card.width - x - Theme.gap
                        spacing: 6

                        Label {
                            width: words.width
                            text: card.modelData.name
                            font.weight: Font.DemiBold
                        }
                        SeasonMark {
                            objectName: "good" + card.modelData.key
                            visible: !card.closed
                            closed: false
                        }
                        SeasonMark {
                            objectName: "interdit" + card.modelData.key
                            visible: card.closed
                            closed: true
                        }
                        Label {
                            width: words.width
                            text: card.modelData.remark
                            color: Theme.textSecondary
                            font.pixelSize: Theme.smallSize
                        }
                    }
                }
            }
        }
    }
}
