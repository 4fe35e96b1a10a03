import QtQuick
import Nautelo

Page {
    id: view

    required property WeatherTableScreen screen

    title: "Météo marine"
    onClosed: screen.goBackHome()

    DropDown {
        id: picker
        objectName: "aCb"
        x: Theme.margin
        y: Theme.headerHeight
        width: here.x - x - Theme.gap
        height: Theme.controlHeight
        entries: view.screen.items
        currentIndex: view.screen.selectedIndex
        prompt: "Position actuelle"
        purpose: "Commune"
        rowHeight: 40
        rowCount: 15
        alignment: Text.AlignHCenter
        // It has Arial Narrow's metrics.
        font.family: "Liberation Sans Narrow"
        font.pixelSize: 27
        onPicked: index => view.screen.onAddItem(index)
    }

    IconButton {
        id: here
        objectName: "currentPos"
        x: view.width - width - Theme.margin
        y: picker.y
        width: picker.height
        height: picker.height
        color: Theme.card
        iconName: "my_location"
        iconColor: Theme.accent
        selected: view.screen.selectedIndex < 0
        text: "Prévisions à ma position"
        onClicked: view.screen.showCurrentPos()
    }

    ForecastTable {
        id: table
        x: Theme.margin
        y: picker.y + picker.height + Theme.gap
        width: view.width - 2 * x
        screen: view.screen
    }

    Label {
        objectName: "forecastPlace"
        x: Theme.margin
        y: table.y + table.height
        width: table.width
        height: view.height - y
        visible: table.filled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: (view.screen.locating ? "Recherche de votre position…\n" : "")
              + "Prévisions pour " + view.screen.place
        color: view.screen.locating ? Theme.highlight : Theme.textSecondary
        font.pixelSize: Theme.smallSize
    }

    LazyOverlay {
        visible: view.screen.gpsMessageShown
        file: Qt.resolvedUrl("NoPositionNotice.qml")
        given: ({ screen: view.screen })
    }

    LazyOverlay {
        visible: view.screen.noInternetMessageShown
        file: Qt.resolvedUrl("NoForecastNotice.qml")
        given: ({ screen: view.screen })
    }
}
