import QtQuick
import Nautelo

// The two lines under the map: where the user is, and whether that is in a reserve.
Rectangle {
    id: footer

    property alias coordinates: coordinateLine.text
    property alias area: areaLine.text
    property bool locationFound: true
    property bool inReserve: false

    width: Theme.stageWidth
    height: Theme.footerBarHeight
    color: Theme.paperTint

    Label {
        id: coordinateLine
        objectName: "footerLabel"
        y: 8
        width: footer.width
        horizontalAlignment: Text.AlignHCenter
        color: Theme.mapBlue
        font.family: Theme.mapFontFamily
        font.pixelSize: footer.locationFound ? 20 : 16
        font.bold: footer.locationFound
    }

    Label {
        id: areaLine
        objectName: "footerInAreaLabel"
        y: 34
        width: footer.width
        horizontalAlignment: Text.AlignHCenter
        color: footer.inReserve ? Theme.mapRed : Theme.mapBlue
        font.family: Theme.mapFontFamily
        font.pixelSize: 20
        font.bold: !footer.inReserve
    }
}
