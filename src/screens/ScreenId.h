/*
 * Gives each screen a fixed number and states how many there are; the numbers run from 1 to 34
 * without a gap.
 */
#pragma once

namespace nautelo {

/// The app's screens, by their numbers.
enum class ScreenId {
    Splash = 1,
    Home = 2,
    FishingQuotas = 3,
    FishingCalendar = 4,
    MapEntry = 5,
    ProtectedSpecies = 6,
    VhfChannels = 7,
    LandInstructions = 8,
    YearlyCalendar = 9,
    SeaInstructions = 10,
    Empty = 11,
    Turtle = 12,
    NapoleonWrasse = 13,
    Shark = 14,
    Nautilus = 15,
    Dugong = 16,
    Toutoute = 17,
    Gorgonian = 18,
    HelmetShell = 19,
    FishGuide = 20,
    StaticPage = 21,
    ProfessionalRules = 22,
    RecreationalRules = 23,
    Volute = 24,
    Map = 25,
    Distress = 26,
    MapSettings = 27,
    MapTutorial = 28,
    Profile = 29,
    WeatherTable = 30,
    Report = 31,
    WeatherBulletin = 32,
    SpecialBulletin = 33,
    SecondMenu = 34,
};

// Equals the last number above, as counting starts at 1 and skips none; a screen added at the end
// must raise it too.
inline constexpr int screenCount = 34;

} // namespace nautelo
