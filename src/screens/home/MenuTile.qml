import QtQuick
import Nautelo

// An entry of the menu: an icon above its caption.
Tappable {
    id: tile

    property alias iconName: glyph.name
    property alias captionName: caption.objectName

    width: 220

    Icon {
        id: glyph
        x: Theme.margin
        y: Theme.margin
        size: tile.height > 200 ? 64 : 42
    }

    Label {
        id: caption
        x: 18
        y: tile.height - height - Theme.margin
        width: tile.width - 2 * x
        text: tile.text
        font.pixelSize: 18
        font.weight: Font.Medium
        Accessible.ignored: true
    }
}
