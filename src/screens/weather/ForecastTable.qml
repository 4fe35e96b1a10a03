pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// The weather table itself: a label for each row, then a column for each day.
Card {
    id: table

    required property WeatherTableScreen screen
    readonly property bool filled: screen.columns.length > 0

    readonly property int headHeight: 128
    readonly property int rowHeight: 68
    readonly property int labelWidth: 116
    readonly property real columnWidth: (width - labelWidth - Theme.gap) / 3
    // In the order of a column's values.
    readonly property var rows: [
        { label: "temp_max", value: "maxtemp_c", icon: "thermostat",
          french: "Temp. max", english: "Max temp" },
        { label: "temp_min", value: "mintemp_c", icon: "thermostat",
          french: "Temp. min", english: "Min temp" },
        { label: "humidity", value: "avghumidity", icon: "water_drop",
          french: "Humidité", english: "Humidity :" },
        { label: "clouds", value: "nuage_day", icon: "cloud",
          french: "Nuages", english: "Clouds" },
        { label: "wind_noon", value: "wind12_day", icon: "air", forSailors: true,
          french: "Vent à 12 h", english: "Wind at noon" },
        { label: "wind_three", value: "wind15_day", icon: "air", forSailors: true,
          french: "Vent à 15 h", english: "Wind at 3" },
        { label: "swell", value: "swell_day", icon: "waves", forSailors: true,
          french: "Houle", english: "Swell" }
    ]

    height: headHeight + rows.length * rowHeight

    Repeater {
        model: table.rows

        Item {
            id: row

            required property int index
            required property var modelData

            x: 14
            y: table.headHeight + index * table.rowHeight

            Rectangle {
                width: (table.filled ? table.width : table.labelWidth) - 2 * row.x
                height: 1
                color: Theme.line
            }
            Icon {
                y: 12
                size: 22
                name: row.modelData.icon
            }
            Label {
                objectName: row.modelData.label
                y: 38
                text: table.screen.english ? row.modelData.english : row.modelData.french
                color: Theme.textSecondary
                font.pixelSize: Theme.smallSize
            }
        }
    }

    Repeater {
        model: table.screen.columns

        Item {
            id: day

            required property int index
            required property var modelData

            x: table.labelWidth + index * width
            width: table.columnWidth

            Label {
                objectName: "date" + (day.index + 1)
                y: 16
                width: day.width
                horizontalAlignment: Text.AlignHCenter
                text: day.modelData.date
                font.pixelSize: 16
                font.weight: Font.DemiBold
            }
            RemotePictureView {
                objectName: "icon" + (day.index + 1)
                x: (day.width - width) / 2
                y: 44
                width: 72
                height: 72
                picture: day.modelData.icon
            }
            Repeater {
                model: table.rows

                Label {
                    required property int index
                    required property var modelData

                    objectName: modelData.value + (day.index + 1)
                    y: table.headHeight + index * table.rowHeight
                    width: day.width
                    height: table.rowHeight
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: day.modelData.values[index]
                    font.weight: modelData.forSailors ? Font.Bold : Font.Normal
                }
            }
        }
    }

    StatusNote {
        objectName: "noForecast"
        x: table.labelWidth + Theme.gap
        y: 190
        width: table.width - x - Theme.margin
        visible: !table.filled
        kind: table.screen.waiting || table.screen.locating ? StatusNote.Waiting : StatusNote.Failed
        text: kind === StatusNote.Waiting ? "Pas encore de prévision" : "Pas de prévision"
        detail: table.screen.locating ? "Recherche de votre position…"
                                      : table.screen.waiting ? "Chargement…" : ""
    }
}
