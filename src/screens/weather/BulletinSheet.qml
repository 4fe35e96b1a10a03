import QtQuick
import Nautelo

// A bulletin's text on paper. The text must have been reduced to text mark-up.
Card {
    id: sheet

    property alias text: body.text
    property alias textName: body.objectName

    height: body.height + 2 * body.y
    color: Theme.paper

    Label {
        id: body
        x: 20
        y: 18
        width: sheet.width - 2 * x
        textFormat: Text.RichText
        color: Theme.ink
        font.pixelSize: Theme.largeSize
    }
}
