import QtQuick
import Nautelo

// The white box that tells a mark's figures.
Item {
    id: tooltip

    property alias text: figures.text

    visible: text !== ""
    width: Math.ceil(figures.implicitWidth)
    height: Math.ceil(figures.implicitHeight)

    Rectangle {
        x: 2.8
        y: 2.8
        width: tooltip.width
        height: tooltip.height
        color: Theme.tooltipLine
        opacity: 0.5
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.tooltipGround
        border.color: Theme.tooltipLine
    }

    Label {
        id: figures
        padding: 4
        leftPadding: padding + 2
        rightPadding: padding + 2
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.NoWrap
        textFormat: Text.StyledText
        color: Theme.tooltipText
        font.family: Theme.chartFamily
        font.pixelSize: Theme.smallSize
    }
}
