import QtQuick
import QtQuick.Templates as T
import Nautelo

Dialog {
    id: dialog

    required property ReportScreen screen

    objectName: "remarks_window"
    iconName: "edit_note"
    title: "Remarques"
    text: "État du récif, taille des acanthasters, lieu-dit…"
    Component.onCompleted: {
        entry.forceActiveFocus();
        entry.cursorPosition = entry.length;
    }

    Card {
        width: parent.width
        height: 200
        radius: 12
        color: Theme.paperTint
        border.width: entry.activeFocus ? 2 : 0
        border.color: Theme.inkAccent

        Flickable {
            anchors.fill: parent
            anchors.margins: 2
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            T.TextArea.flickable: T.TextArea {
                id: entry
                objectName: "remarks_window_txt"
                implicitHeight: contentHeight + 2 * padding
                padding: 14
                text: dialog.screen.remarks
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                color: Theme.ink
                selectionColor: Theme.accent
                selectedTextColor: Theme.ink
                font.family: Theme.fontFamily
                font.pixelSize: Theme.bodySize
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: done
                Accessible.name: dialog.title
                // As it is typed: the answer about an earlier report may take this window's place.
                onTextChanged: dialog.screen.remarks = text
            }
        }
    }

    Button {
        id: done
        objectName: "ok_btn2"
        width: parent.width
        look: Button.Primary
        text: "OK"
        onClicked: dialog.screen.hide_remarks()
    }
}
