import QtQuick
import Nautelo

// Shows a WebPage. The browser is loaded from here, so that nothing else pays for it.
Loader {
    required property WebPage page

    Component.onCompleted: setSource("Browser.qml", { page: page })
}
