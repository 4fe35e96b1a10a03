import QtQuick
import Nautelo

// What every kind of block is given.
Column {
    required property GuideScreen screen
    required property var block
    required property bool light
    required property real room
    readonly property color textColor: light ? Theme.ink : Theme.text
    readonly property color quietColor: light ? Theme.inkSecondary : Theme.textSecondary
    readonly property color accentColor: light ? Theme.inkAccent : Theme.accent
    readonly property color cardColor: light ? Theme.paperTint : Theme.card

    spacing: Theme.gap
}
