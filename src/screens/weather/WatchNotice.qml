import QtQuick
import Nautelo

DownloadNotice {
    required property Notices notices

    objectName: "pubWatch_message"
    iconName: "watch"
    title: english ? "Nautelo for watches" : "Nautelo pour montre"
    textName: "watch_popUp"
    textFormat: Text.StyledText
    text: english ? "NEW : <br> All the tides on your wrist !"
                  : "NOUVEAU\u00A0: <br> Toutes les marées à votre poignet\u00A0!"
    canDownload: notices.hasWatchPage
    downloadName: "dlWatch"
    cancelName: "cancelWatch"
    onAccepted: notices.goWatch2()
    onDeclined: notices.closePub()
}
