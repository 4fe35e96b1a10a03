import QtQuick
import Nautelo

// Who saw how many starfish, when, where and how.
Flow {
    id: form

    required property ReportScreen screen
    readonly property real half: Math.floor((width - spacing) / 2)

    // A receiver's coordinate can run to some twenty characters.
    component CoordinateField: FormField {
        rightPadding: Theme.gap
        inputMethodHints: Qt.ImhFormattedNumbersOnly
    }

    spacing: Theme.gap

    FormField {
        objectName: "nom_txt"
        width: form.half
        caption: "Nom\u00A0:"
        text: form.screen.name
        onTextEdited: form.screen.name = text
    }
    FormField {
        objectName: "phoneTxt"
        width: form.half
        captionName: "contact"
        caption: form.screen.contactLabel
        placeholderText: "Numéro ou e-mail"
        inputMethodHints: Qt.ImhEmailCharactersOnly
        text: form.screen.contact
        onTextEdited: form.screen.contact = text
    }

    FormField {
        objectName: "observeTxt"
        width: form.half
        caption: "Acanthasters vues\u00A0:"
        placeholderText: "Nombre"
        inputMethodHints: Qt.ImhPreferNumbers
        text: form.screen.number
        onTextEdited: form.screen.number = text
    }
    FormField {
        objectName: "date_txt"
        width: form.half
        caption: "Date (année-mois-jour)\u00A0:"
        inputMethodHints: Qt.ImhDate
        text: form.screen.date
        onTextEdited: form.screen.date = text
    }

    FormField {
        objectName: "tpsNageTxt"
        width: form.half
        caption: "Temps de nage\u00A0:"
        placeholderText: "Minutes"
        inputMethodHints: Qt.ImhPreferNumbers
        text: form.screen.timedSwim
        onTextEdited: form.screen.timedSwim = text
    }
    FormField {
        objectName: "distanceTxt"
        width: form.half
        caption: "Ou distance parcourue\u00A0:"
        placeholderText: "Mètres"
        inputMethodHints: Qt.ImhPreferNumbers
        text: form.screen.distanceSwim
        onTextEdited: form.screen.distanceSwim = text
    }

    CoordinateField {
        objectName: "latitude_txt"
        width: form.half
        caption: "Latitude\u00A0:"
        text: form.screen.latitude
        onTextEdited: form.screen.choosePosition(text, form.screen.longitude)
    }
    CoordinateField {
        objectName: "longitude_txt"
        width: form.half
        caption: "Longitude\u00A0:"
        text: form.screen.longitude
        onTextEdited: form.screen.choosePosition(form.screen.latitude, text)
    }

    Label {
        objectName: "positionWarning"
        width: form.width - map.width - form.spacing
        height: Math.max(implicitHeight, map.height)
        leftPadding: 4
        verticalAlignment: Text.AlignVCenter
        text: form.screen.positionWarning
              || "Vous n’êtes plus sur place\u00A0?\nIndiquez le lieu sur la carte."
        color: form.screen.positionWarning ? Theme.highlight : Theme.textSecondary
        font.pixelSize: Theme.smallSize
    }
    Button {
        id: map
        objectName: "manuel"
        width: 120
        height: Theme.touchSize
        radius: 12
        iconName: "map"
        text: "Carte"
        onClicked: form.screen.displayMap(Theme.stageHeight)
    }

    ReportChoice {
        width: form.width
        caption: "Profondeur\u00A0:"
        options: [
            { name: "deux", text: "0 à 2 m", value: "shallow" },
            { name: "deuxDix", text: "2 à 10 m", value: "medium" },
            { name: "dix", text: "Plus de 10 m", value: "deep" },
        ]
        value: form.screen.depth
        onChosen: value => form.screen.depth = value
    }
    ReportChoice {
        width: form.width
        caption: "Méthode\u00A0:"
        options: [
            { name: "bouteille", text: "Plongée en bouteille", value: "scuba diving" },
            { name: "pmt", text: "Palmes, masque, tuba", value: "snorkelling" },
        ]
        value: form.screen.method
        onChosen: value => form.screen.method = value
    }

    Tappable {
        id: remarks
        objectName: "remarks_txt"
        width: form.width
        height: Math.max(Theme.touchSize, remarksLine.height + 2 * Theme.gap) + topInset
        topInset: 4
        radius: 12
        text: form.screen.remarks
        Accessible.name: "Remarques"
        Accessible.description: text
        onClicked: form.screen.show_remarks()

        IconLine {
            id: remarksLine
            x: 12
            y: (remarks.height + remarks.topInset - height) / 2
            width: remarks.width - 2 * x
            iconName: "edit_note"
            text: remarks.text || "Ajouter une remarque"
            color: remarks.text ? Theme.text : Theme.textSecondary
            Accessible.ignored: true
        }
    }
}
