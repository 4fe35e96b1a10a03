import QtQuick
import Nautelo

Page {
    id: view

    required property SecondMenuScreen screen

    objectName: "menu2"
    title: "Sources des données"
    closeName: "close_menu"
    onClosed: screen.closeMenu2()

    ScrollArea {
        x: Theme.margin
        y: Theme.headerHeight
        width: view.width - 2 * x
        height: view.height - y - Theme.margin

        SourceCredit {
            iconName: "waves"
            subject: "Heures des marées"
            credit: "TICON-4, relevés REFMAR\u00A0: Hart-Davis, Dettmering, Seitz (2025), "
                    + "doi:10.17882/109129, par la base de marées Neaps.\n"
                    + "EOT20\u00A0: Hart-Davis, Piccioni, Dettmering, Schwatke, Passaro, "
                    + "Seitz (2021), doi:10.17882/79489.\n"
                    + "Licence CC BY 4.0. Données modifiées\u00A0: dix ondes gardées, phases "
                    + "ramenées à TU+11, mailles du modèle moyennées."
        }
        SourceCredit {
            iconName: "ssid_chart"
            subject: "Marégramme et vents"
            credit: "Marégramme\u00A0: SHOM. Prévisions de vent\u00A0: Windy.app."
        }
        SourceCredit {
            iconName: "cloud"
            subject: "Météo marine"
            credit: "Prévisions\u00A0: World Weather Online. Images du bulletin\u00A0: meteo.nc."
        }
        SourceCredit {
            iconName: "wb_twilight"
            subject: "Soleil et lune"
            credit: "Tables calculées avec la bibliothèque libnova."
        }
        SourceCredit {
            iconName: "map"
            subject: "Réserves et trait de côte"
            credit: "Réserves\u00A0: Office français de la biodiversité, «\u00A0Aires marines "
                    + "protégées françaises\u00A0», novembre 2023.\n"
                    + "Trait de côte\u00A0: GSHHG 2.3.7, Wessel et Smith, licence LGPL 3.0 ou "
                    + "ultérieure, recalé. Carte affichée avec Leaflet."
        }
        SourceCredit {
            iconName: "gavel"
            subject: "Pêche et sécurité"
            credit: "Résumés indicatifs, d’après les codes de l’environnement des provinces Sud "
                    + "et Nord et les guides officiels. Seuls les textes en vigueur font foi."
        }
        SourceCredit {
            iconName: "set_meal"
            subject: "Poissons"
            credit: "Tailles, profondeurs et habitats\u00A0: FishBase."
        }
    }
}
