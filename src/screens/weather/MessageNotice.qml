import QtQuick
import Nautelo

Dialog {
    id: dialog

    required property Notices notices
    property bool english

    objectName: "messageReceived"
    iconName: "campaign"
    title: english ? "News" : "Actualités"
    textName: "message_received_txt"
    textFormat: Text.RichText
    text: notices.messageText

    Button {
        objectName: "read_message"
        width: parent.width
        look: Button.Primary
        text: "OK"
        onClicked: dialog.notices.closeMessage()
    }
}
