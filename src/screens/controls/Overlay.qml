import QtQuick

// Covers its parent and keeps taps and keys from what lies beneath. The one shown last covers the
// others.
Item {
    id: overlay

    property bool blocks: true

    function raise() {
        for (let i = 0; i < parent.children.length; ++i) {
            if (parent.children[i] !== overlay)
                z = Math.max(z, parent.children[i].z + 1);
        }
    }

    anchors.fill: parent
    z: 100
    onVisibleChanged: if (visible && parent) raise()

    MouseArea {
        anchors.fill: parent
        enabled: overlay.blocks
        preventStealing: true
        onWheel: wheel => wheel.accepted = true
    }
}
