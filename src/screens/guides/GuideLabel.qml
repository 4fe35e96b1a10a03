import QtQuick
import Nautelo

// A guide's running text, which may hold bold and italic.
Label {
    color: Theme.ink
    textFormat: Text.StyledText
    lineHeight: 1.12
    Accessible.name: text.replace(/<[^>]*>/g, "").replace(/&nbsp;/g, " ")
}
