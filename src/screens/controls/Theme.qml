pragma Singleton
import QtQuick

// Every colour and measure of the app's look.
QtObject {
    readonly property int stageWidth: 480
    readonly property int stageHeight: 800
    readonly property int headerHeight: 68
    readonly property int margin: 16
    readonly property int gap: 8
    readonly property int radius: 16
    readonly property int touchSize: 48
    readonly property int controlHeight: 56

    // On the sea-blue ground.
    readonly property color night: "#06283D"
    readonly property color sea: "#0B4A6B"
    readonly property Gradient background: Gradient {
        GradientStop { position: 0; color: "#06283D" }
        GradientStop { position: 1; color: "#0B4A6B" }
    }
    readonly property color card: Qt.rgba(1, 1, 1, 0.09)
    readonly property color cardPressed: Qt.rgba(1, 1, 1, 0.22)
    readonly property color line: Qt.rgba(1, 1, 1, 0.16)
    readonly property color text: "#FFFFFF"
    readonly property color textSecondary: "#A9CADB"
    readonly property color accent: "#3FD0C9"
    readonly property color highlight: "#FECB44"
    readonly property color sunset: "#FF8A5C"
    readonly property color moonlight: "#FDF6DC"
    readonly property color danger: "#D92D3A"
    readonly property color scrim: Qt.rgba(0, 0.04, 0.08, 0.6)

    // On paper: dialogs and long reading.
    readonly property color paper: "#F5FAFD"
    readonly property color paperTint: "#E2F4FC"
    readonly property color paperWarning: "#FDECEA"
    readonly property color paperLine: "#C3DCE9"
    readonly property color ink: "#06283D"
    readonly property color inkSecondary: "#41637A"
    readonly property color inkAccent: "#0A7570"

    // The charts.
    readonly property string chartFamily: "Arial"
    readonly property color tooltipGround: "#FFFFFF"
    readonly property color tooltipLine: "#000000"
    readonly property color tooltipText: "#389CF4"

    // The map's bars and the colours of its page.
    readonly property int headerBarHeight: 50
    readonly property int footerBarHeight: 75
    readonly property string mapFontFamily: "Arial"
    readonly property color mapBlue: "#007AFF"
    readonly property color mapRed: "#FF0000"
    readonly property color mapSea: "#BFE3F2"
    readonly property color mapReserve: "#59FF9A8F"
    readonly property color mapScrim: "#553A3A3A"

    readonly property string fontFamily: "Inter"
    readonly property string iconFamily: "Material Icons"
    readonly property string roundedFamily: "Arial Rounded MT Bold"
    readonly property int smallSize: 14
    readonly property int tableSize: 16
    readonly property int bodySize: 17
    readonly property int largeSize: 20
    readonly property int titleSize: 23
    readonly property int headlineSize: 31

    readonly property real disabledOpacity: 0.5
    readonly property int quickDuration: 120
}
