import QtQuick
import Nautelo

// An SVG picture. It is rendered off the interface's thread, at the size that it takes on screen.
Image {
    readonly property int stretch: Math.max(1, Math.ceil(Window.width / Theme.stageWidth))

    // Until the width is known, a picture would be rendered at its own size for nothing.
    property url file

    source: width > 0 && Window.width > 0 ? file : ""
    sourceSize.width: width * stretch
    asynchronous: true
    fillMode: Image.PreserveAspectFit
}
