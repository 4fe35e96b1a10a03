pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The sun comes up behind a boat, and the name appears.
Item {
    id: intro

    property int duration
    property real played

    implicitWidth: Theme.stageWidth
    implicitHeight: 330

    NumberAnimation on played {
        from: 0
        to: 1
        duration: intro.duration
        easing.type: Easing.OutCubic
    }

    Item {
        id: sky
        width: parent.width
        height: 170
        clip: true

        Repeater {
            model: [1.9, 1.45, 1]

            Rectangle {
                required property real modelData

                x: (sky.width - width) / 2
                y: sky.height - height / 2 + 70 - 96 * intro.played
                width: 136 * modelData
                height: width
                radius: width / 2
                color: Theme.highlight
                opacity: modelData === 1 ? 1 : 0.1 * intro.played
            }
        }

        Icon {
            x: (sky.width - width) / 2 - 90 * (1 - intro.played)
            y: sky.height - 76
            name: "sailing"
            size: 80
            color: Theme.ink
        }
    }

    Column {
        anchors.top: sky.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 9

        Repeater {
            model: [300, 190, 90]

            Rectangle {
                required property int modelData

                x: (300 - width) / 2
                width: modelData * (0.4 + 0.6 * intro.played)
                height: 5
                radius: 2.5
                color: Theme.accent
                opacity: 0.25 + 0.75 * modelData / 300
            }
        }
    }

    Column {
        anchors.bottom: parent.bottom
        width: parent.width
        spacing: 4
        opacity: intro.played

        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Nautelo"
            font.pixelSize: 56
            font.weight: Font.Bold
        }
        Label {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: "Nouvelle-Calédonie"
            color: Theme.textSecondary
            font.pixelSize: Theme.largeSize
        }
    }
}
