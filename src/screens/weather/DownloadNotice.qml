import QtQuick
import Nautelo

// Offers something to download from a store.
Dialog {
    id: dialog

    property bool english
    property alias canDownload: download.enabled
    property alias downloadName: download.objectName
    property alias cancelName: cancel.objectName

    signal accepted()
    signal declined()

    Button {
        id: download
        width: parent.width
        look: Button.Primary
        textName: "dl_english"
        textFormat: Text.StyledText
        text: dialog.english ? "Download <br>now" : "Télécharger"
        Accessible.name: dialog.english ? "Download now" : text
        onClicked: dialog.accepted()
    }
    Button {
        id: cancel
        width: parent.width
        look: Button.Quiet
        textName: "cancel_text"
        text: dialog.english ? "cancel" : "Pas maintenant"
        onClicked: dialog.declined()
    }
}
