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
    readonly property Item focused: Window.activeFocusItem

    // The Tab key also stops at controls that are scrolled out of sight.
    function reveal(control: Item) {
        let holder = control;
        while (holder && holder !== column)
            holder = holder.parent;
        if (holder) {
            const top = control.mapToItem(column, 0, 0).y;
            contentY = Math.min(top, Math.max(contentY, top + control.height - height));
        }
    }

    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    interactive: contentHeight > height
    clip: true
    onFocusedChanged: if (interactive && focused) reveal(focused)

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
