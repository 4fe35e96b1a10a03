import QtQuick
import Nautelo

// An overlay whose content, a dialog for one, exists only while it is visible.
Overlay {
    id: overlay

    required property url file
    property alias given: content.given

    Lazy {
        id: content
        wanted: overlay.visible
        file: overlay.file
    }
}
