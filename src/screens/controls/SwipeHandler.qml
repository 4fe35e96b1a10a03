import QtQuick
import Nautelo

// Reports a horizontal swipe over its parent, by finger or mouse, even one that starts on a button.
DragHandler {
    id: handler

    readonly property int leastTravel: 60
    property point travel

    // -1 from right to left, +1 from left to right.
    signal swiped(int offsetX)

    target: null
    dragThreshold: 24
    onTranslationChanged: if (active) travel = Qt.point(activeTranslation.x, activeTranslation.y)
    onActiveChanged: {
        // A handler hears a press even through a panel or an open list that lies over its parent.
        if (!active && Math.abs(travel.x) >= Math.max(leastTravel, 2 * Math.abs(travel.y))
                && !Covering.isCovered(parent))
            handler.swiped(travel.x > 0 ? 1 : -1);
        if (!active)
            travel = Qt.point(0, 0);
    }
}
