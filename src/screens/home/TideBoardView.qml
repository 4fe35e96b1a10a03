import QtQuick
import Nautelo

// The high and low waters, and under them the sun and the moon.
Item {
    id: view

    required property TideBoard board
    required property MoonViewer moonViewer
    property bool english

    width: Theme.stageWidth - 2 * Theme.margin
    height: sky.y + sky.height

    TideCard {
        id: highs
        name: "Haute"
        caption: view.english ? "High :" : "Haute :"
        iconName: "north"
        english: view.english
        first: view.board.firstHigh
        second: view.board.secondHigh
    }

    TideCard {
        x: highs.width + Theme.gap
        name: "Basse"
        caption: view.english ? "Low :" : "Basse :"
        iconName: "south"
        english: view.english
        first: view.board.firstLow
        second: view.board.secondLow
    }

    Card {
        id: sky
        y: highs.height + Theme.gap
        width: view.width
        height: 96

        Row {
            x: 18
            y: tip.visible ? 20 : 34
            spacing: 10

            Icon {
                objectName: "sunrise_icon"
                name: "wb_twilight"
                size: 28
                color: Theme.highlight
            }
            Label {
                objectName: "lever_txt"
                width: 88
                text: view.board.sunrise
                font.pixelSize: Theme.titleSize
                Accessible.description: view.english ? "Sunrise" : "Lever du soleil"
            }
            Icon {
                objectName: "sunset_icon"
                name: "wb_twilight"
                size: 28
                color: Theme.sunset
            }
            Label {
                objectName: "coucher_txt"
                text: view.board.sunset
                font.pixelSize: Theme.titleSize
                Accessible.description: view.english ? "Sunset" : "Coucher du soleil"
            }
        }

        Label {
            id: tip
            objectName: "astuce_txt"
            x: 18
            y: 60
            visible: view.moonViewer.tipShown
            text: view.english ? "Tap the moon to see its month" : "Touchez la lune pour voir son mois"
            color: Theme.highlight
            font.pixelSize: Theme.smallSize
        }

        Tappable {
            objectName: "moonFull"
            x: 284
            y: Theme.gap
            width: sky.width - x - Theme.gap
            height: sky.height - 2 * y
            color: "transparent"
            text: view.english ? "Moon" : "Lune"
            onClicked: view.moonViewer.openMoonCalendar()

            MoonPicture {
                id: moon
                objectName: "iMoon"
                x: Theme.gap
                y: Theme.gap
                width: 64
                height: 64
                offset: view.board.moonOffset
                known: view.board.moonKnown
                lightColor: Theme.moonlight
                darkColor: Theme.night
            }
            Label {
                objectName: "unknownMoon"
                anchors.centerIn: moon
                visible: !moon.known
                text: "?"
                color: Theme.textSecondary
                font.pixelSize: Theme.titleSize
                font.weight: Font.DemiBold
                Accessible.description: view.english ? "Moon phase unknown" : "Phase de la lune inconnue"
            }
            Label {
                objectName: "percentage_txt"
                x: 84
                anchors.verticalCenter: parent.verticalCenter
                text: view.board.moonPercentage
            }
        }
    }
}
