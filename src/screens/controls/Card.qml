import QtQuick
import Nautelo

Rectangle {
    radius: Theme.radius
    color: Theme.card
}
