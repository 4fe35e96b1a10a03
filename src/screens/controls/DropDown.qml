import QtQuick
import Nautelo

// A drop-down list. It only reports a pick: `currentIndex` is its owner's to change.
Tappable {
    id: control

    property var entries: []
    // With no entry selected the prompt shows.
    property int currentIndex: -1
    property string prompt
    // What the list is for, for a screen reader.
    property string purpose
    property int rowHeight: Theme.touchSize
    property int rowCount: 13
    property real listWidth: Math.max(width, 200)
    property int alignment: Text.AlignLeft
    property bool open: false
    // Whether the list has been dropped once: it is made then, and kept.
    property bool made: false

    signal picked(int index)

    function drop() {
        let stage = control.parent;
        while (stage.parent && stage.objectName !== "stage")
            stage = stage.parent;
        made = true;
        list.parent = stage;
        list.item.origin = control.mapToItem(stage, 0, 0, control.width, control.height);
        open = true;
        list.item.takeFocus();
    }

    implicitHeight: 52
    text: currentIndex >= 0 && currentIndex < entries.length ? entries[currentIndex] : prompt
    font.family: Theme.fontFamily
    font.pixelSize: Theme.bodySize
    font.weight: Font.Medium
    selected: open
    Accessible.role: Accessible.ComboBox
    Accessible.name: purpose
    Accessible.description: text
    onClicked: drop()
    onVisibleChanged: open = false

    Label {
        x: 14
        width: arrow.x - x + 4
        height: parent.height
        horizontalAlignment: control.alignment
        verticalAlignment: Text.AlignVCenter
        text: control.text
        font: control.font
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.smallSize
        wrapMode: Text.NoWrap
    }

    Icon {
        id: arrow
        x: control.width - width - 6
        anchors.verticalCenter: parent.verticalCenter
        name: control.open ? "expand_less" : "expand_more"
        size: 28
        color: Theme.textSecondary
    }

    // It opens on the stage, above everything and free of any clipping.
    Lazy {
        id: list
        z: 1
        wanted: control.made
        file: Qt.resolvedUrl("DropDownList.qml")
        given: ({
            visible: Qt.binding(() => control.open),
            entries: Qt.binding(() => control.open ? control.entries : []),
            currentIndex: Qt.binding(() => control.currentIndex),
            rowHeight: Qt.binding(() => control.rowHeight),
            rowCount: Qt.binding(() => control.rowCount),
            listWidth: Qt.binding(() => control.listWidth),
            alignment: Qt.binding(() => control.alignment),
            font: Qt.binding(() => control.font)
        })
    }

    Connections {
        target: list.item
        function onClosed(index) {
            control.open = false;
            control.forceActiveFocus();
            if (index >= 0)
                control.picked(index);
        }
    }
}
