import QtQuick
import Nautelo

Page {
    id: view

    required property ProfileScreen screen

    title: "Mes informations"
    onClosed: screen.closeInfos()

    ScrollArea {
        id: form
        x: Theme.margin
        y: Theme.headerHeight
        width: view.width - 2 * x
        height: (saveWarning.visible ? saveWarning.y : save.y) - y - Theme.gap

        Label {
            width: form.innerWidth
            leftPadding: 4
            bottomPadding: Theme.gap
            text: "Ces informations accompagnent votre alerte de détresse\u00A0: "
                  + "elles aident les secours à vous retrouver."
            color: Theme.textSecondary
        }

        ProfileCard {
            id: user
            width: form.innerWidth
            iconName: "person"
            title: "Vous"

            FormField {
                objectName: "nom_txt"
                width: (user.innerWidth - Theme.gap) / 2
                caption: "Nom"
                text: view.screen.name
                onTextChanged: view.screen.name = text
            }
            FormField {
                objectName: "prenom_txt"
                width: (user.innerWidth - Theme.gap) / 2
                caption: "Prénom"
                text: view.screen.firstName
                onTextChanged: view.screen.firstName = text
            }
            PhoneFieldView {
                objectName: "phoneTxt"
                width: user.innerWidth
                caption: "Votre téléphone (6 chiffres)"
                phone: view.screen.phone
            }
        }

        ProfileCard {
            id: relative
            width: form.innerWidth
            iconName: "sms"
            title: "Le proche à prévenir"

            PhoneFieldView {
                objectName: "phoneAmis_txt"
                width: relative.innerWidth
                caption: "Son téléphone, pour le SMS de détresse"
                phone: view.screen.friendPhone
            }
        }

        ProfileCard {
            id: craft
            width: form.innerWidth
            iconName: "sailing"
            title: "Votre embarcation"

            DropDown {
                objectName: "chooseBoat"
                width: craft.innerWidth
                radius: 12
                purpose: "Type de flotteur"
                entries: view.screen.boats
                prompt: view.screen.boatPrompt
                currentIndex: view.screen.boatIndex
                rowHeight: 28
                rowCount: 14
                alignment: Text.AlignHCenter
                font.family: Theme.roundedFamily
                font.pixelSize: 25
                onPicked: index => view.screen.boatSelected(index)
            }
            FormField {
                objectName: "imatriculation_txt"
                width: craft.innerWidth
                caption: "Immatriculation"
                text: view.screen.registration
                onTextChanged: view.screen.registration = text
            }
        }
    }

    IconLine {
        id: saveWarning
        objectName: "saveWarning"
        x: Theme.margin
        y: save.y - height - Theme.gap
        width: view.width - 2 * x
        visible: text !== ""
        iconName: "warning"
        iconColor: Theme.highlight
        text: view.screen.saveWarning
    }

    Button {
        id: save
        objectName: "exitInfos"
        x: Theme.margin
        y: view.height - height - Theme.margin
        width: view.width - 2 * x
        look: Button.Accent
        iconName: "check"
        text: "Enregistrer"
        onClicked: view.screen.saveAndBack()
    }
}
