pragma ComponentBehavior: Bound
import QtQuick
import Nautelo

Item {
    id: view

    required property WeatherBulletinScreen screen
    readonly property int fullWidth: width - 2 * Theme.margin
    readonly property int halfWidth: (fullWidth - Theme.gap) / 2
    readonly property int tileHeight: 252

    anchors.fill: parent

    Page {
        title: "Bulletin marine"
        titleName: "title_txt"
        visible: view.screen.openBox < 0
        onClosed: view.screen.goBackHome5()

        Flow {
            x: Theme.margin
            y: Theme.headerHeight
            width: view.fullWidth
            spacing: Theme.gap

            BulletinBox {
                objectName: "box1_day"
                text: view.screen.boxLabels[0]
                detail: "aujourd’hui"
                onClicked: view.screen.today_weather()
            }
            BulletinBox {
                objectName: "box2_day"
                text: view.screen.boxLabels[1]
                detail: "demain"
                onClicked: view.screen.tomorrow_weather()
            }
            BulletinBox {
                objectName: "box3_day"
                wide: !view.screen.box4_visible
                text: view.screen.boxLabels[2]
                detail: "après-demain"
                onClicked: view.screen.afterTomorrow_weather()
            }
            BulletinBox {
                objectName: "box4_day"
                visible: view.screen.box4_visible
                text: view.screen.boxLabels[3]
                detail: "dans trois jours"
                onClicked: view.screen.day4_weather()
            }
            BulletinBox {
                objectName: "box5_day"
                wide: true
                text: view.screen.boxLabels[4]
                detail: "les jours suivants"
                onClicked: view.screen.prochains_jours()
            }

            Repeater {
                model: view.screen.pictures

                BulletinPicture {
                    required property int index
                    required property RemotePicture modelData

                    objectName: "picture" + (index + 1)
                    width: view.halfWidth
                    height: view.tileHeight
                    picture: modelData
                    waiting: view.screen.waitingForList || modelData.loading
                }
            }

            MenuTile {
                objectName: "tableau_btn"
                width: view.halfWidth
                height: view.tileHeight
                iconName: "table_chart"
                text: "Tableau des prévisions"
                onClicked: view.screen.goTableau()
            }
        }
    }

    BulletinDayView {
        anchors.fill: parent
        visible: view.screen.openBox >= 0
        screen: view.screen
    }
}
