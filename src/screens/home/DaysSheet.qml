pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The days of the month picker.
MonthSheet {
    id: sheet

    required property MonthPicker picker
    readonly property int rowHeight: 52

    title: "Choisir un jour"
    monthText: sheet.picker.monthText
    yearText: sheet.picker.yearText
    gridHeight: 6 * rowHeight
    closeButton.objectName: "closeCal"
    closeButton.onClicked: sheet.picker.closeCalendar()
    previousButton.objectName: "lM_mc"
    previousButton.onClicked: sheet.picker.step(-1)
    nextButton.objectName: "nM_mc"
    nextButton.onClicked: sheet.picker.step(1)

    Repeater {
        model: sheet.picker.dayCount

        Tappable {
            id: box

            required property int index
            readonly property int place: sheet.picker.firstColumn + index

            objectName: text
            x: place % 7 * sheet.columnWidth + 2
            y: Math.floor(place / 7) * sheet.rowHeight + 2
            width: sheet.columnWidth - 4
            height: sheet.rowHeight - 4
            radius: 12
            color: Theme.paperTint
            pressedColor: Theme.accent
            text: index + 1
            onClicked: sheet.picker.squareClicked(index + 1)

            Label {
                objectName: "texter"
                anchors.centerIn: parent
                text: box.text
                color: Theme.ink
                font.weight: Font.Medium
            }
        }
    }
}
