pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

Item {
    id: view

    required property YearlyCalendarScreen screen
    // Where the four species' columns start.
    readonly property int marksX: 118

    anchors.fill: parent

    GuideView {
        screen: view.screen

        head: Column {
            id: table
            width: Theme.stageWidth - 2 * Theme.margin
            spacing: 6

            Row {
                x: view.marksX
                spacing: 6

                Repeater {
                    model: view.screen.species

                    Rectangle {
                        id: heading

                        required property var modelData

                        width: 76
                        height: 72
                        radius: 12
                        color: Theme.paperTint

                        Drawing {
                            x: 3
                            y: 5
                            width: 70
                            height: 42
                            file: heading.modelData.picture
                        }
                        Label {
                            y: 49
                            width: heading.width
                            horizontalAlignment: Text.AlignHCenter
                            text: heading.modelData.shortName
                            color: Theme.ink
                            font.pixelSize: Theme.smallSize
                            font.weight: Font.DemiBold
                        }
                    }
                }
            }

            Repeater {
                model: view.screen.monthRows

                Card {
                    id: row

                    required property var modelData

                    objectName: modelData.name
                    width: table.width
                    height: Theme.controlHeight
                    border.width: modelData.current ? 1.5 : 0
                    border.color: Theme.highlight

                    Label {
                        x: 14
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.name
                        color: row.modelData.current ? Theme.highlight : Theme.text
                        font.weight: Font.Medium
                    }
                    Row {
                        x: view.marksX
                        y: 6
                        spacing: 6

                        Repeater {
                            model: row.modelData.closed

                            SeasonMark {
                                required property bool modelData

                                compact: true
                                closed: modelData
                            }
                        }
                    }
                }
            }
        }
    }
}
