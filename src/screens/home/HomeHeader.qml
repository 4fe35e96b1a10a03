import QtQuick
import Nautelo

// The menu button, the clock, and the pickers of the city and the day.
Item {
    id: header

    required property HomeScreen screen
    readonly property bool english: screen.menu.english
    readonly property Item menuButton: goMenu
    readonly property Item cityPicker: memberCombo
    readonly property Item dayControls: days
    property alias calendarShown: showCal.visible

    width: Theme.stageWidth
    height: 120

    IconButton {
        id: goMenu
        objectName: "goMenu"
        x: 10
        y: 10
        iconName: "menu"
        text: "Menu"
        onClicked: header.screen.menu.seeMenu()
    }

    Label {
        x: 64
        anchors.verticalCenter: goMenu.verticalCenter
        text: "Nautelo"
        font.pixelSize: Theme.titleSize
        font.weight: Font.Bold
    }

    Label {
        objectName: "txt_heure"
        x: header.width - width - 24
        anchors.verticalCenter: goMenu.verticalCenter
        text: header.screen.clockText
        color: Theme.textSecondary
    }

    DropDown {
        id: memberCombo
        objectName: "memberCombo"
        x: Theme.margin
        y: Theme.headerHeight
        width: 136
        purpose: header.english ? "Port" : "Ville"
        entries: header.screen.pickers.cityLabels
        currentIndex: header.screen.pickers.cityIndex
        onPicked: index => header.screen.pickers.CitySelected(index)
    }

    Row {
        id: days
        x: memberCombo.x + memberCombo.width + Theme.gap
        y: Theme.headerHeight
        spacing: Theme.gap

        DropDown {
            objectName: "memberComboDate"
            width: 244
            rowCount: 7
            listWidth: 294
            purpose: header.english ? "Day" : "Jour"
            entries: header.screen.pickers.dayLabels
            currentIndex: header.screen.pickers.dayIndex
            prompt: header.screen.board.datePrompt
            onPicked: index => header.screen.pickers.checkVille(index)
        }

        Tappable {
            id: showCal
            objectName: "showCal"
            width: 52
            height: 52
            text: header.english ? "Calendar" : "Calendrier"
            onClicked: header.screen.monthPicker.showCalendar()

            Icon {
                anchors.centerIn: parent
                name: "calendar_today"
                size: 34
                color: Theme.text
            }
            Label {
                objectName: "dayTextField"
                anchors.centerIn: parent
                anchors.verticalCenterOffset: 3
                text: header.screen.pickers.todayNumber
                font.pixelSize: Theme.smallSize
                font.weight: Font.Bold
            }
        }
    }
}
