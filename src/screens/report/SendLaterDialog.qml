import QtQuick
import Nautelo

// Says why the report has not gone yet, and whether it is kept to go later.
Dialog {
    id: dialog

    required property ReportScreen screen

    objectName: "send_later"
    iconName: "schedule_send"
    title: screen.outcomeTitle
    text: screen.outcomeText

    Button {
        objectName: "ok_btn"
        width: parent.width
        look: Button.Primary
        text: "OK"
        onClicked: dialog.screen.closeNoInternet()
    }
}
