import QtQuick
import QtQuick.Templates as T
import Nautelo

// A column that scrolls by finger and wheel when it is taller than its window.
Flickable {
    id: area

    default property alias content: column.data
    property alias spacing: column.spacing
    property alias padding: column.padding
    property bool light: false
    property bool showsBar: true
    // The width that a child should take.
    readonly property real innerWidth: width - 2 * padding

    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    clip: true

    T.ScrollBar.vertical: T.ScrollBar {
        implicitWidth: 8
        padding: 2
        minimumSize: 0.08
        visible: area.interactive && area.showsBar

        contentItem: Rectangle {
            radius: 2
            color: area.light ? Theme.inkSecondary : Theme.textSecondary
            opacity: 0.6
        }
    }

    Column {
        id: column
        width: area.width
        spacing: Theme.gap
    }
}
