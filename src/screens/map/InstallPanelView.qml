import QtQuick
import Nautelo

// The install's panel, over a layer that dims the screen and lets taps through.
Rectangle {
    id: view

    required property InstallPanel panel

    objectName: "alertModal"
    color: Theme.mapScrim

    Card {
        objectName: "alertPanel"
        anchors.centerIn: parent
        width: view.width - 2 * Theme.margin
        height: content.height + 48
        radius: 24
        color: Theme.paper
        Accessible.role: Accessible.Dialog
        Accessible.name: view.panel.title

        MouseArea { anchors.fill: parent }

        Column {
            id: content
            x: 24
            y: 24
            width: parent.width - 2 * x
            spacing: 14

            Icon {
                x: (content.width - width) / 2
                size: 48
                name: view.panel.failed ? "error" : view.panel.ended ? "check_circle" : "cloud_download"
                color: view.panel.failed ? Theme.danger : Theme.inkAccent
            }
            Label {
                objectName: "title"
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                text: view.panel.title
                color: Theme.ink
                font.pixelSize: Theme.titleSize
                font.weight: Font.Bold
            }
            Label {
                objectName: "progressFiles"
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                text: view.panel.progressFiles
                color: Theme.inkSecondary
            }

            Card {
                id: track
                visible: !view.panel.failed
                width: content.width
                height: 10
                color: Theme.paperLine

                Card {
                    objectName: "progressBar"
                    visible: !view.panel.lengthUnknown
                    width: track.width * view.panel.progress
                    height: track.height
                    color: Theme.inkAccent
                }
                Card {
                    id: shuttle
                    objectName: "movingBar"
                    visible: view.panel.lengthUnknown
                    width: track.width / 4
                    height: track.height
                    color: Theme.inkAccent

                    SequentialAnimation on x {
                        running: shuttle.visible
                        loops: Animation.Infinite

                        NumberAnimation { to: track.width - shuttle.width; duration: 900 }
                        NumberAnimation { to: 0; duration: 900 }
                    }
                }
            }

            Label {
                objectName: "progressPercent"
                visible: !view.panel.failed
                width: content.width
                horizontalAlignment: Text.AlignHCenter
                text: view.panel.lengthUnknown ? "Taille inconnue" : view.panel.progressPercent
                color: Theme.ink
                font.weight: Font.Medium
            }
            Button {
                objectName: "button"
                width: content.width
                look: view.panel.ended || view.panel.failed ? Button.Primary : Button.Quiet
                text: view.panel.progressButtonLabel
                onClicked: view.panel.onZipProcessButtonClick()
            }
        }
    }
}
