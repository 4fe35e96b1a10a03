import Nautelo

Page {
    required property HomeScreen screen

    title: "Nautelo"
}
