import Nautelo

Page {
    required property AppScreen screen

    title: "Nautelo"
    onClosed: screen.goBackHome()
}
