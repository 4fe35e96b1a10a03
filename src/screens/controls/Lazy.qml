import QtQuick

// Holds the item of a QML file only while it is wanted, so that a hidden panel costs nothing.
Loader {
    // From Qt.resolvedUrl.
    required property url file
    // The item's initial properties.
    property var given: ({})
    property bool wanted: false
    property bool complete: false
    readonly property url shown: complete && wanted ? file : ""

    anchors.fill: parent
    onShownChanged: setSource(shown, given)
    Component.onCompleted: complete = true
}
