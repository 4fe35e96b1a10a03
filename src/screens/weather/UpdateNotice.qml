import QtQuick
import Nautelo

DownloadNotice {
    required property Notices notices

    objectName: "updateAvailable"
    iconName: "system_update"
    titleName: "title_update"
    title: english ? "An update is available" : "Une mise à jour est disponible"
    textName: "txtUpdate"
    textFormat: Text.RichText
    text: notices.updateText
    canDownload: notices.hasStorePage
    downloadName: "dlNow"
    cancelName: "notNow"
    onAccepted: notices.goDlUpdate()
    onDeclined: notices.closeUpdateWindow()
}
