import QtQuick
import Nautelo

// A text field under its caption.
TextField {
    id: field

    property alias caption: heading.text
    property alias captionName: heading.objectName

    implicitHeight: topInset + Theme.touchSize
    topInset: 22
    topPadding: topInset
    Accessible.name: caption

    Label {
        id: heading
        x: 4
        color: Theme.textSecondary
        font.pixelSize: Theme.smallSize
        Accessible.ignored: true
    }
}
