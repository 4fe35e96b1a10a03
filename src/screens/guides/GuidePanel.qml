import QtQuick
import Nautelo

// A page shown over the body of another, whose foot buttons stay within reach.
Overlay {
    id: panel

    required property GuideScreen screen
    required property var page

    objectName: page.bubbleName
    Accessible.role: Accessible.Dialog
    Accessible.name: page.title

    Card {
        anchors.fill: parent
        color: Theme.paper
    }

    ScrollArea {
        id: area
        width: panel.width
        height: foot.y
        padding: Theme.margin
        spacing: 12
        light: true

        Label {
            width: area.innerWidth
            text: panel.page.title
            color: Theme.ink
            font.pixelSize: Theme.titleSize
            font.weight: Font.Bold
        }
        GuideBlocks {
            width: area.innerWidth
            screen: panel.screen
            blocks: panel.page.blocks
            // The panel is not laid out yet when its blocks are made, and is never taller than this.
            fold: Theme.stageHeight
        }
    }

    GuideFoot {
        id: foot
        x: Theme.margin
        y: panel.height - height - Theme.margin
        width: area.innerWidth
        screen: panel.screen
        controls: panel.page.foot
        look: Button.Primary
    }
}
