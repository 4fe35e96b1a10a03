import QtQuick
import Nautelo

// The open panel: its back control beside home's title, and its chart or the reason for having none.
Item {
    id: view

    required property ChartPanels panels
    property bool english

    IconButton {
        objectName: "back_reverse_btn"
        x: 10
        y: 138
        iconName: "arrow_back"
        text: view.english ? "Back to the tides" : "Retour aux marées"
        onClicked: view.panels.close()

        Item {
            objectName: "back_reverse"
            anchors.fill: parent
        }
    }

    // What the chart's reader should know about it, under the chart buttons.
    Column {
        y: 716
        width: Theme.stageWidth
        spacing: 4

        component Note: Label {
            width: Theme.stageWidth
            horizontalAlignment: Text.AlignHCenter
            color: Theme.highlight
            font.pixelSize: Theme.smallSize
        }

        Note {
            objectName: "keptNote"
            visible: view.panels.keptDay !== ""
            text: view.english ? "Forecast downloaded on " + view.panels.keptDay + " at " + view.panels.keptTime
                               : "Prévision téléchargée le " + view.panels.keptDay + " à " + view.panels.keptTime
        }

        Note {
            objectName: "deviceTimeNote"
            visible: view.panels.offNoumeaTime
            text: view.english ? "This chart is in your device’s time, not Nouméa’s."
                               : "Ce graphique est à l’heure de l’appareil, non de Nouméa."
        }
    }

    Item {
        objectName: "chartContainer"
        y: 200
        width: Theme.stageWidth
        height: 432

        // A chart keeps a quarter of its bounds free above its plot, which here lies behind the title.
        Item {
            x: view.panels.isTidesChartVisible ? 28 : 14
            y: view.panels.isTidesChartVisible ? -62.5 : -94.25

            Lazy {
                wanted: view.panels.content === ChartPanels.Drawn
                file: Qt.resolvedUrl("ChartView.qml")
                given: ({
                    chart: view.panels.chart,
                    bars: view.panels.isTidesChartVisible,
                    title: view.panels.title,
                    english: view.english
                })
            }
        }

        Card {
            anchors.fill: parent
            anchors.leftMargin: Theme.margin
            anchors.rightMargin: Theme.margin
            visible: view.panels.content !== ChartPanels.Drawn

            StatusNote {
                objectName: "mcLoad"
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                visible: view.panels.content === ChartPanels.Loading
                kind: StatusNote.Waiting
                text: view.english ? "Loading…" : "Chargement…"
            }

            StatusNote {
                objectName: "noData"
                anchors.centerIn: parent
                width: parent.width - 4 * Theme.margin
                visible: view.panels.content !== ChartPanels.Loading
                kind: view.panels.content === ChartPanels.Failed ? StatusNote.Failed : StatusNote.Empty
                text: view.english ? "No data" : "Aucune donnée"
                detail: {
                    switch (view.panels.content) {
                    case ChartPanels.NoDataForDay:
                        return view.english ? "The forecast does not cover this day."
                                            : "La prévision ne couvre pas ce jour.";
                    case ChartPanels.NoDataForPort:
                        return view.english ? "There is no wind forecast for this port."
                                            : "Il n’y a pas de prévision de vent pour ce port.";
                    default:
                        return view.english ? "The download failed. Try again in a moment."
                                            : "Le téléchargement a échoué. Réessayez dans un instant.";
                    }
                }
            }
        }
    }
}
