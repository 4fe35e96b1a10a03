import QtQuick
import Nautelo

// Says where one kind of data comes from.
Card {
    id: card

    property alias iconName: glyph.name
    property alias subject: heading.text
    property alias credit: body.text

    width: parent.width
    height: body.y + body.height + 14

    Icon {
        id: glyph
        x: Theme.margin
        y: 12
    }
    Label {
        id: heading
        x: 52
        y: 14
        font.weight: Font.DemiBold
    }
    Label {
        id: body
        x: heading.x
        y: heading.y + heading.height + 4
        width: card.width - x - Theme.margin
        color: Theme.textSecondary
        font.pixelSize: Theme.smallSize
        lineHeight: 1.15
    }
}
