import QtQuick
import Nautelo

// A group of the profile's fields, under an icon and a heading.
Card {
    id: card

    default property alias content: fields.data
    property alias iconName: glyph.name
    property alias title: heading.text
    readonly property real innerWidth: fields.width

    height: fields.y + fields.height + 12

    Icon {
        id: glyph
        x: 14
        y: 12
    }

    Label {
        id: heading
        x: 48
        anchors.verticalCenter: glyph.verticalCenter
        font.weight: Font.DemiBold
        Accessible.role: Accessible.Heading
    }

    Flow {
        id: fields
        x: 12
        y: 44
        width: card.width - 2 * x
        spacing: Theme.gap
    }
}
