pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The moons of the moon viewer.
MonthSheet {
    id: sheet

    required property MoonViewer viewer
    property string todayLabel
    readonly property int rowHeight: 70
    readonly property var offsets: sheet.viewer.moonOffsets

    title: "Phases de la lune"
    monthText: sheet.viewer.monthText
    yearText: " " + sheet.viewer.yearText
    gridHeight: picture.height + 36
    closeButton.objectName: "closeMoon"
    closeButton.onClicked: sheet.viewer.closeMoonCalendar()
    previousButton.objectName: "prev"
    previousButton.enabled: sheet.viewer.hasPrevious
    previousButton.onClicked: sheet.viewer.goPrev()
    nextButton.objectName: "next"
    nextButton.enabled: sheet.viewer.hasNext
    nextButton.onClicked: sheet.viewer.goNext()

    Card {
        id: picture
        objectName: "moonLoader"

        readonly property string source: sheet.viewer.pictureName

        width: parent.width
        height: 6 * sheet.rowHeight + 2 * Theme.gap
        gradient: Theme.background

        Repeater {
            model: sheet.offsets.length

            Item {
                id: day

                required property int index
                readonly property int place: sheet.viewer.firstColumn + index
                readonly property bool today: index + 1 === sheet.viewer.today

                objectName: "moon" + (index + 1)
                x: place % 7 * width
                y: Math.floor(place / 7) * height + 12
                width: sheet.columnWidth
                height: sheet.rowHeight

                MoonPicture {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 42
                    height: 42
                    offset: sheet.offsets[day.index] ?? 0
                    lightColor: Theme.moonlight
                    darkColor: Theme.night
                }
                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 44
                    text: day.index + 1
                    color: day.today ? Theme.highlight : Theme.textSecondary
                    font.pixelSize: Theme.smallSize
                    font.weight: day.today ? Font.Bold : Font.Normal
                }
            }
        }

        StatusNote {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: sheet.offsets.length === 0
            text: "Pas de données pour ce mois"
        }
    }

    Label {
        objectName: "today_txt"
        anchors.horizontalCenter: parent.horizontalCenter
        y: picture.height + 14
        text: sheet.todayLabel
        color: Theme.inkSecondary
    }
}
