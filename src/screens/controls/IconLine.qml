import QtQuick
import Nautelo

// A text with an icon before it, or with a spinner while it tells of something under way.
Label {
    id: line

    property alias iconName: glyph.name
    property alias iconColor: glyph.color
    property bool waiting: false

    leftPadding: 40
    topPadding: 4
    bottomPadding: 4

    Icon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        visible: !line.waiting
        size: 28
    }

    Spinner {
        anchors.verticalCenter: parent.verticalCenter
        visible: line.waiting
        size: 28
        color: glyph.color
    }
}
