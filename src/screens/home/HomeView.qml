import QtQuick
import Nautelo

Item {
    id: view

    required property HomeScreen screen
    readonly property bool english: screen.menu.english
    readonly property ChartPanels charts: screen.charts

    anchors.fill: parent

    Item {
        id: accueil
        objectName: "accueil"
        anchors.fill: parent

        SwipeHandler {
            enabled: !view.charts.isOpen
            onSwiped: offsetX => view.charts.swipe_for_maregramme(offsetX)
        }

        HomeHeader {
            id: header
            screen: view.screen
            calendarShown: !view.charts.isOpen
        }

        Label {
            id: title
            objectName: "txtTitre"
            x: view.charts.isOpen ? 64 : 20
            y: 128
            height: 68
            verticalAlignment: Text.AlignVCenter
            text: view.charts.isOpen ? view.charts.title : view.screen.board.title
            font.pixelSize: Theme.headlineSize
            font.weight: Font.Bold
        }

        Label {
            x: title.x
            anchors.verticalCenter: title.verticalCenter
            visible: title.text === ""
            text: view.english ? "Tide times" : "Horaires des marées"
            color: Theme.textSecondary
            font: title.font
        }

        TideBoardView {
            id: board
            visible: !view.charts.isOpen
            x: Theme.margin
            y: 200
            board: view.screen.board
            moonViewer: view.screen.moonViewer
            english: view.english
        }

        WeatherLineView {
            objectName: "goLive"
            visible: !view.charts.isOpen
            x: Theme.margin
            y: 484
            width: board.width
            height: 148
            line: view.screen.online.weatherLine
            english: view.english
            onClicked: view.screen.menu.go30()
        }

        BulletinButtons {
            visible: !view.charts.isOpen
            x: Theme.margin
            y: 704
            width: board.width
            alert: view.screen.online.bulletinAlert
            english: view.english
        }

        BulletinMarker {
            x: 392 - width
            y: 10
            alert: view.screen.online.bulletinAlert
            english: view.english
        }

        Lazy {
            wanted: view.charts.isOpen
            file: Qt.resolvedUrl("../charts/ChartPanelsView.qml")
            given: ({ panels: view.charts, english: Qt.binding(() => view.english) })
        }

        Row {
            id: chartButtons
            x: Theme.margin
            y: 640
            spacing: Theme.gap

            Button {
                objectName: view.screen.enteredInEnglish ? "maregramme_btn_en" : "maregramme_btn"
                width: 220
                iconName: "ssid_chart"
                text: view.screen.enteredInEnglish ? "Tides graph" : "Marégramme"
                enabled: view.charts.tideButtonAnswers
                selected: view.charts.isTidesChartVisible
                onClicked: view.charts.show_maregramme()
            }
            Button {
                objectName: "vent_btn"
                width: 220
                iconName: "air"
                text: view.screen.enteredInEnglish ? "Wind" : "Vents"
                enabled: view.charts.windButtonAnswers
                selected: view.charts.isWindChartVisible
                onClicked: view.charts.show_windChart()
            }
        }

        Label {
            objectName: "disclaimer"

            readonly property string caution: view.english
                ? "Indicative predictions, in Nouméa time. Not for navigation."
                : "Prédictions indicatives, heure de Nouméa. Pas pour la navigation."
            readonly property string roughTimes: view.english
                ? "At this port, times may be up to an hour out."
                : "Dans ce port, l’écart peut atteindre une heure."

            y: 754
            width: parent.width
            height: 44
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: view.screen.board.roughTimes ? caution + "\n" + roughTimes : caution
            color: Theme.textSecondary
            font.pixelSize: Theme.smallSize
        }
    }

    MonthPickerView {
        objectName: "calendar"
        picker: view.screen.monthPicker
    }

    MoonViewerView {
        objectName: "calendar_moon"
        viewer: view.screen.moonViewer
        todayLabel: view.screen.pickers.dayLabels[0]
    }

    HomeMenuView {
        objectName: "menu"
        menu: view.screen.menu
    }

    Overlay {
        id: tutorial
        objectName: "tuto"
        visible: view.screen.prompts.tutorialTip > 0

        Lazy {
            wanted: tutorial.visible
            file: Qt.resolvedUrl("Tutorial.qml")
            given: ({
                prompts: view.screen.prompts,
                english: view.english,
                targets: [header.dayControls, header.menuButton, chartButtons, header.cityPicker]
            })
        }
    }

    LazyOverlay {
        objectName: "internet_window"
        visible: view.charts.internetWindowShown
        file: Qt.resolvedUrl("../charts/InternetWindow.qml")
        given: ({ panels: view.charts, english: view.english })
    }

    LazyOverlay {
        visible: view.screen.prompts.asksTutorial
        file: Qt.resolvedUrl("TutorialQuestion.qml")
        given: ({ prompts: view.screen.prompts, english: view.english })
    }

    LazyOverlay {
        visible: view.screen.prompts.showsNewFunction
        file: Qt.resolvedUrl("NewFunctionNotice.qml")
        given: ({ prompts: view.screen.prompts, english: view.english })
    }

    LazyOverlay {
        visible: view.screen.prompts.asksRating
        file: Qt.resolvedUrl("RatingPrompt.qml")
        given: ({ prompts: view.screen.prompts })
    }

    LazyOverlay {
        visible: view.screen.prompts.asksSharing
        file: Qt.resolvedUrl("SharingPrompt.qml")
        given: ({ prompts: view.screen.prompts })
    }

    LazyOverlay {
        visible: view.screen.online.notices.watchShown
        file: Qt.resolvedUrl("../weather/WatchNotice.qml")
        given: ({ notices: view.screen.online.notices, english: view.english })
    }

    LazyOverlay {
        visible: view.screen.online.notices.messageShown
        file: Qt.resolvedUrl("../weather/MessageNotice.qml")
        given: ({ notices: view.screen.online.notices, english: view.english })
    }

    LazyOverlay {
        visible: view.screen.online.notices.updateShown
        file: Qt.resolvedUrl("../weather/UpdateNotice.qml")
        given: ({ notices: view.screen.online.notices, english: view.english })
    }

    LazyOverlay {
        visible: view.screen.online.bulletinAlert.popupShown
        file: Qt.resolvedUrl("../weather/BulletinPopup.qml")
        given: ({ alert: view.screen.online.bulletinAlert, english: view.english })
    }
}
