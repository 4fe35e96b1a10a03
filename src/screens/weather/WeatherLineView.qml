import QtQuick
import Nautelo

// Home's weather card, which leads to the weather table.
Tappable {
    id: card

    required property WeatherLine line
    property bool english
    readonly property bool filled: line.air !== ""
    readonly property int rowHeight: 44

    text: english ? "Weather" : "Météo"

    Label {
        objectName: "weatherTitle"
        x: 18
        y: 14
        text: card.text
        font.weight: Font.DemiBold
    }

    // The figures are those of the day's first entry, whatever the hour and the day picked.
    Label {
        x: figures.x + windAndSwell.x
        y: 17
        visible: card.filled
        text: card.english ? "forecast for today, 00:00" : "prévision d’aujourd’hui, 0 h"
        color: Theme.textSecondary
        font.pixelSize: Theme.smallSize
    }

    Icon {
        x: card.width - width - 14
        y: 12
        name: "chevron_right"
        color: Theme.textSecondary
    }

    Item {
        id: figures
        x: 14
        y: 52
        visible: card.filled

        Icon {
            name: "thermostat"
        }
        Label {
            objectName: "todayTemp_txt"
            x: 32
            text: card.line.air
            font.pixelSize: Theme.largeSize
            font.weight: Font.Medium
            Accessible.description: card.english ? "Air temperature" : "Température de l’air"
        }
        Icon {
            y: card.rowHeight
            name: "waves"
        }
        Label {
            objectName: "todayTemp_water_txt"
            x: 32
            y: card.rowHeight
            text: card.line.water
            font.pixelSize: Theme.largeSize
            font.weight: Font.Medium
            Accessible.description: card.english ? "Water temperature" : "Température de l’eau"
        }
        Label {
            id: windAndSwell
            objectName: "todayHoule"
            x: 134
            y: 2
            text: card.line.windAndSwell
            font.weight: Font.Medium
            lineHeightMode: Text.FixedHeight
            lineHeight: card.rowHeight
        }
    }

    Row {
        objectName: "noForecast"
        x: 18
        y: 68
        spacing: 14
        visible: !card.filled

        Spinner {
            size: 32
            visible: card.line.waiting
        }
        Icon {
            size: 32
            visible: !card.line.waiting
            name: "cloud_off"
            color: Theme.textSecondary
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            text: card.line.waiting ? (card.english ? "No forecast yet" : "Pas encore de prévision")
                                    : (card.english ? "No forecast" : "Pas de prévision")
            color: Theme.textSecondary
            font.pixelSize: Theme.largeSize
        }
    }
}
