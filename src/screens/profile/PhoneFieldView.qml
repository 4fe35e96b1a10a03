import QtQuick
import Nautelo

FormField {
    id: view

    required property PhoneField phone

    text: phone.text
    inputMethodHints: Qt.ImhDigitsOnly
    onTextEdited: cursorPosition = view.phone.edit(text, cursorPosition)
}
