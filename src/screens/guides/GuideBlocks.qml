pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// A page's blocks, one under the other, each drawn by the file that it names.
Column {
    id: column

    required property GuideScreen screen
    required property var blocks
    property bool light: true
    // The height on offer, which a picture or a set of tiles keeps within.
    property real room: Theme.stageHeight
    // The blocks that start below this height are made once the page has drawn its first frame, so
    // that a long page shows as soon as its top is ready.
    property real fold: Infinity
    // The height of the blocks made at once, and whether the first frame is out.
    property real madeHeight: 0
    property bool drawn: false

    spacing: light ? 12 : Theme.gap

    Connections {
        target: column.Window.window
        enabled: !column.drawn && column.fold < Infinity
        function onFrameSwapped() {
            column.drawn = true;
        }
    }

    Repeater {
        model: column.blocks

        Loader {
            id: loader

            required property var modelData

            function make() {
                setSource(modelData.view + ".qml", {
                    screen: column.screen,
                    block: modelData,
                    light: column.light,
                    room: column.room,
                    width: column.width
                });
            }

            width: column.width
            Component.onCompleted: {
                if (column.madeHeight < column.fold) {
                    make();
                    column.madeHeight += height + column.spacing;
                }
            }

            Connections {
                target: column
                enabled: loader.status === Loader.Null
                function onDrawnChanged() {
                    loader.make();
                }
            }
        }
    }
}
