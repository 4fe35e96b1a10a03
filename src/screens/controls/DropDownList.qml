pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The open list of a DropDown.
MouseArea {
    id: list

    // Where the closed control lies on the stage.
    property rect origin
    property alias entries: rows.model
    property int currentIndex
    property int rowHeight
    property int rowCount
    property real listWidth
    property int alignment
    property font font
    // As an Overlay does.
    readonly property bool blocks: true

    // With the index of the picked entry, or -1 when there was no pick.
    signal closed(int index)

    function takeFocus() {
        rows.currentIndex = Math.max(0, currentIndex);
        rows.positionViewAtIndex(rows.currentIndex, ListView.Contain);
        rows.byKeyboard = false;
        forceActiveFocus();
    }

    objectName: "dropDownList"
    anchors.fill: parent
    onClicked: closed(-1)
    Keys.onShortcutOverride: event => event.accepted = true
    Keys.onPressed: event => {
        event.accepted = true;
        rows.byKeyboard = true;
        if (event.key === Qt.Key_Escape || event.key === Qt.Key_Back)
            closed(-1);
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Space)
            closed(rows.currentIndex);
        else if (event.key === Qt.Key_Up)
            rows.decrementCurrentIndex();
        else if (event.key === Qt.Key_Down)
            rows.incrementCurrentIndex();
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }

    Rectangle {
        x: Math.min(list.origin.x, list.width - width - Theme.margin)
        y: Math.min(list.origin.y + list.origin.height + 4, list.height - height - Theme.margin)
        width: list.listWidth
        height: Math.min(Math.min(rows.count, list.rowCount) * list.rowHeight + 2 * Theme.gap,
                         list.height - 2 * Theme.margin)
        radius: Theme.radius
        color: Theme.sea
        border.color: Theme.line

        ListView {
            id: rows

            property bool byKeyboard: false

            anchors.fill: parent
            anchors.margins: Theme.gap
            boundsBehavior: Flickable.StopAtBounds
            highlightMoveDuration: 0
            cacheBuffer: count * list.rowHeight
            clip: true

            delegate: Tappable {
                id: row

                required property int index
                required property string modelData

                objectName: modelData
                width: rows.width
                height: list.rowHeight
                radius: 10
                text: modelData
                color: index === list.currentIndex ? Theme.card : "transparent"
                selected: rows.byKeyboard && index === rows.currentIndex
                onClicked: list.closed(index)

                Label {
                    x: Theme.gap
                    width: row.width - 2 * x
                    anchors.verticalCenter: parent.verticalCenter
                    horizontalAlignment: list.alignment
                    text: row.text
                    font: list.font
                    color: row.index === list.currentIndex ? Theme.highlight : Theme.text
                }
            }
        }
    }
}
