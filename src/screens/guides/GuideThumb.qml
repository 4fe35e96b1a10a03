import QtQuick
import Nautelo

// A scroll bar with a thumb to drag. The thumb and the text follow each other, whichever is moved.
Rectangle {
    id: bar

    required property Flickable text
    readonly property int scrollerMinY: 3
    readonly property int travel: 309
    readonly property real range: Math.max(0, text.contentHeight - text.height)

    function scrollIt(thumbY: real) {
        text.cancelFlick();
        text.contentY = Math.max(0, Math.min(1, (thumbY - scrollerMinY) / travel)) * range;
    }

    objectName: "scrollbar_mc"
    width: 20
    height: text.height
    radius: width / 2
    color: Theme.paperTint

    Rectangle {
        id: thumb
        objectName: "scroller_mc"
        x: 4
        y: bar.scrollerMinY + (bar.range > 0 ? bar.travel * bar.text.contentY / bar.range : 0)
        width: bar.width - 2 * x
        height: bar.height - bar.travel - 2 * bar.scrollerMinY
        radius: width / 2
        color: grip.pressed ? Theme.ink : Theme.inkAccent
        border.width: activeFocus ? 3 : 0
        border.color: Theme.highlight
        activeFocusOnTab: true
        Accessible.role: Accessible.ScrollBar
        Accessible.name: "Faire défiler le texte"
        Keys.onUpPressed: bar.scrollIt(y - 12)
        Keys.onDownPressed: bar.scrollIt(y + 12)

        MouseArea {
            id: grip

            property real heldAt

            anchors.centerIn: parent
            width: Theme.touchSize
            height: thumb.height
            preventStealing: true
            onPressed: mouse => heldAt = mouse.y
            onPositionChanged: mouse => bar.scrollIt(thumb.y + mouse.y - heldAt)
        }
    }
}
