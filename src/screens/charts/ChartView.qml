pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

// A chart's plot, with its axis labels around it and its tooltip over it.
Item {
    id: view

    required property DemoBase chart
    required property string title
    required property bool english
    // Bars stand on a light ground without a grid; a line runs over a grid on a card.
    required property bool bars

    readonly property int rim: 8
    readonly property int headroom: 56

    component AxisLabel: Label {
        font.family: Theme.chartFamily
        font.pixelSize: Theme.smallSize
    }

    Item {
        id: plot
        objectName: "plot"
        x: view.chart.plot.x
        y: view.chart.plot.y
        width: view.chart.plot.width
        height: view.chart.plot.height
        Accessible.role: Accessible.Chart
        Accessible.name: view.title

        Rectangle {
            y: view.bars && view.chart.overflow > 0 ? -view.chart.overflow - view.rim : 0
            width: plot.width
            height: plot.height - y
            color: view.bars ? Theme.paperTint : Theme.card
        }

        Repeater {
            model: view.chart.xLabels

            Item {
                id: column

                required property var modelData

                x: Math.round(modelData.at)

                Rectangle {
                    visible: !view.bars
                    width: 1
                    height: plot.height
                    color: Theme.card
                }
                AxisLabel {
                    x: Math.round(height / 2)
                    y: plot.height + view.rim
                    transformOrigin: Item.TopLeft
                    rotation: 90
                    text: column.modelData.text
                }
            }
        }

        Repeater {
            model: view.chart.yLabels

            Item {
                id: row

                required property var modelData

                y: Math.round(modelData.at)

                Rectangle {
                    visible: !view.bars
                    width: plot.width
                    height: 1
                    color: Theme.line
                }
                AxisLabel {
                    x: view.bars ? -50 : -width - view.rim
                    y: -Math.round(height / 2)
                    text: row.modelData.text
                }
            }
        }

        ChartMarks {
            x: -origin.x
            y: -origin.y
            width: plot.width + 2 * view.rim
            height: plot.height + view.headroom + view.rim
            origin: Qt.point(view.rim, view.headroom)
            chart: view.chart

            MouseArea {
                id: pointer

                // What a finger has called up stays when it lifts, so that it can be read.
                property bool touched: false

                function follow() {
                    view.chart.pointAt(mapToItem(plot, mouseX, mouseY), pressed || touched);
                }

                anchors.fill: parent
                hoverEnabled: true
                preventStealing: true
                onPressed: mouse => {
                    touched = mouse.source !== Qt.MouseEventNotSynthesized;
                    follow();
                }
                onPositionChanged: follow()
                onExited: if (!touched) view.chart.rollOut()
            }
        }

        Rectangle {
            objectName: "unknownEnd"
            x: Math.round(plot.width - (view.chart.unknownWidth + width) / 2)
            anchors.verticalCenter: plot.verticalCenter
            width: 70
            height: unknown.height + 12
            visible: view.chart.unknownWidth > width
            radius: view.rim
            color: Theme.paper

            Label {
                id: unknown
                anchors.centerIn: parent
                width: parent.width - 4
                horizontalAlignment: Text.AlignHCenter
                text: view.english ? "No data" : "Pas de données"
                color: Theme.ink
                font.pixelSize: Theme.smallSize
                font.weight: Font.Medium
            }
        }

        ChartTooltip {
            readonly property point anchor: view.chart.tooltipAnchor
            readonly property bool fitsAbove: anchor.y - height - 20 > -view.rim

            objectName: "tooltip"
            x: Math.round(Math.max(0, Math.min(view.bars ? anchor.x : anchor.x - width / 2, plot.width - width)))
            y: Math.round(view.bars ? anchor.y : fitsAbove ? anchor.y - height - 20 : anchor.y + 20)
            text: view.chart.tooltip
        }
    }
}
