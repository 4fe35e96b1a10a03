import Nautelo

// One of the bulletin's day boxes: half the width of the row that holds it, or all of it.
LinkRow {
    property bool wide: false

    width: wide ? parent.width : (parent.width - Theme.gap) / 2
    height: 60
    textName: "day_txt"
}
