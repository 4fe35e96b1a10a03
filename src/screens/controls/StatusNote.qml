import QtQuick
import Nautelo

// Stands in for content that is awaited, that does not exist, or that could not be had.
Column {
    id: note

    enum Kind { Waiting, Empty, Failed }

    property int kind: StatusNote.Empty
    property alias text: headline.text
    property alias detail: explanation.text
    property bool light: false

    spacing: 10

    Rectangle {
        x: (note.width - width) / 2
        width: 80
        height: 80
        radius: 40
        color: note.light ? Theme.paperTint : Theme.card

        Spinner {
            anchors.centerIn: parent
            visible: note.kind === StatusNote.Waiting
            color: note.light ? Theme.inkAccent : Theme.accent
        }
        Icon {
            anchors.centerIn: parent
            visible: note.kind !== StatusNote.Waiting
            size: 40
            name: note.kind === StatusNote.Failed ? "cloud_off" : "inbox"
            color: note.kind === StatusNote.Failed ? (note.light ? Theme.danger : Theme.highlight)
                                                   : explanation.color
        }
    }

    Label {
        id: headline
        width: note.width
        horizontalAlignment: Text.AlignHCenter
        color: note.light ? Theme.ink : Theme.text
        font.pixelSize: Theme.largeSize
        font.weight: Font.DemiBold
    }

    Label {
        id: explanation
        visible: text !== ""
        width: note.width
        horizontalAlignment: Text.AlignHCenter
        color: note.light ? Theme.inkSecondary : Theme.textSecondary
    }
}
