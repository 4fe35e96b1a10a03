pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The body of a guide's page, which scrolls when it is longer than its window.
Rectangle {
    id: bubble

    required property GuideScreen screen
    required property var page
    property Component head
    readonly property int inset: page.onPaper ? Theme.margin : 0
    readonly property bool hasThumb: page.thumbPanelName !== ""
    // With a thumb, the window is 440 high and the text stops 40 short of its foot.
    readonly property int thumbWindow: 440
    readonly property int thumbMargin: 40

    objectName: page.bubbleName
    radius: Theme.radius
    color: page.onPaper ? Theme.paper : "transparent"

    GuideBlocks {
        x: bubble.inset
        y: bubble.inset
        width: bubble.width - 2 * x
        screen: bubble.screen
        blocks: bubble.page.pinned
        room: panel.y - y - Theme.gap
    }

    Item {
        id: panel
        objectName: bubble.page.thumbPanelName
        y: bubble.height - height - bubble.inset / 2
        width: bubble.width
        height: bubble.hasThumb ? bubble.thumbWindow : bubble.height - bubble.inset

        ScrollArea {
            id: area
            objectName: bubble.page.windowName
            // On the blue ground the scroll bar runs in the margin, clear of the cards.
            width: panel.width + (bubble.page.onPaper ? 0 : 12)
            height: panel.height
            contentHeight: content.height + (bubble.hasThumb ? bubble.thumbMargin : 0)
            light: bubble.page.onPaper
            showsBar: !bubble.hasThumb

            Column {
                id: content
                objectName: "content_mc"
                x: bubble.inset
                width: panel.width - 2 * x - (bubble.hasThumb ? 16 : 0)
                topPadding: bubble.inset / 2
                bottomPadding: topPadding
                spacing: Theme.gap

                // Qt 6.4's Loader cannot make a bound component, where a Repeater can.
                Repeater {
                    model: bubble.head ? 1 : 0
                    delegate: bubble.head
                }
                GuideBlocks {
                    width: content.width
                    screen: bubble.screen
                    blocks: bubble.page.blocks
                    light: bubble.page.onPaper
                    room: area.height
                    fold: area.height
                }
            }
        }

        Repeater {
            model: bubble.hasThumb ? 1 : 0

            GuideThumb {
                x: panel.width - width - 6
                text: area
            }
        }
    }
}
