pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// Any guide: a title, the page's text on paper or its choices on the blue ground, and foot buttons.
Item {
    id: view

    required property GuideScreen screen
    readonly property string pageId: screen.pageId
    // Drawn at the top of every page, by a screen that has something of its own to show.
    property Component head

    objectName: screen.viewName
    anchors.fill: parent

    Repeater {
        model: view.screen.shownPage

        Page {
            id: page

            required property var modelData

            title: modelData.title
            titleName: modelData.titleName
            onClosed: view.screen.goBackHome()

            GuideBubble {
                x: Theme.margin
                y: Theme.headerHeight
                width: Theme.stageWidth - 2 * x
                height: (page.modelData.foot.length > 0 ? foot.y - Theme.gap : foot.y + foot.height) - y
                screen: view.screen
                page: page.modelData
                head: view.head

                Repeater {
                    model: view.screen.shownPanel

                    GuidePanel {
                        required property var modelData

                        screen: view.screen
                        page: modelData
                    }
                }
            }

            GuideFoot {
                id: foot
                x: Theme.margin
                y: Theme.stageHeight - Theme.margin - height
                width: Theme.stageWidth - 2 * x
                screen: view.screen
                controls: page.modelData.foot
            }
        }
    }

    Repeater {
        model: view.screen.failed ? 1 : 0

        Page {
            title: "Guide"
            onClosed: view.screen.goBackHome()

            StatusNote {
                objectName: "guideFailed"
                x: 40
                y: 260
                width: Theme.stageWidth - 2 * x
                kind: StatusNote.Failed
                text: "Ce guide est illisible"
                detail: "Un fichier de l’application manque ou est abîmé. Réinstallez-la pour le retrouver."
            }
        }
    }
}
