#pragma once

#include "common/Calendar.h"
#include "tides/HarmonicConstants.h"

#include <array>
#include <optional>

namespace nautelo {

/// A moment at which the water turns.
struct TurningPoint {
    /// Since the day's midnight: 24 hours or more when it falls on the next day.
    TimeOfDay time;
    /// Above chart datum, to the centimetre below.
    double metres = 0;

    bool operator==(const TurningPoint&) const = default;
};

/// The first four turning points after midnight. They are named high and low from the phase of the
/// semidiurnal wave alone, which on some days is the wrong way round: see `namedByHeight`.
struct DayTides {
    TurningPoint haute1, haute2, basse1, basse2;
};

/// The water level at one port through one day, by the simplified harmonic method of species: the
/// waves of each species are summed into one amplitude and phase at 0 h and at 24 h, which are
/// interpolated in between. Hours count from midnight on the port's clock.
class HarmonicDay {
public:
    HarmonicDay(const HarmonicConstants& port, Date day);

    /// The height in millimetres above chart datum, also beyond 24 h.
    double calc_hauteur(double hour) const;

    /// Unset when the water does not turn four times within two days.
    std::optional<DayTides> calcul_maree() const;

    /// A species at one moment: millimetres, and degrees from -180 to 180.
    struct Resultant {
        double r = 0;
        double phi = 0;
    };

private:
    /// Long-period, diurnal, semidiurnal, terdiurnal, quarter-diurnal: the index is the number of
    /// turns a day.
    static constexpr int speciesCount = 5;

    /// A species through the day, worked out once: the search asks for it at some 150 hours.
    struct Species {
        Resultant at0;
        /// The amplitude's change over the day, in millimetres.
        double growth = 0;
        /// The phase's move over the day, whole turns included, in degrees.
        double turn = 0;
        /// The same an hour, in degrees, and the amplitude's change an hour, in millimetres.
        double speed = 0;
        double growthRate = 0;
    };

    Resultant speciesAt(const Species& species, double hour) const;
    bool isRising(double hour) const;

    double m_meanLevel;
    /// In the order of their index, leaving out those without a wave, which add nothing.
    std::array<Species, speciesCount> m_species;
    int m_speciesCount = 0;
    /// The semidiurnal phase at 0 h, which tells the high waters from the low.
    double m_semidiurnalPhase = 0;
};

/// The tides of a port, by its label, out of the text of "tide_data.xml".
Result<DayTides> maree(std::string_view tideData, std::string_view port, Date day);

/// Days since 1 January 1980.
int dayNumber(Date day);

/// Decimal hours as minutes, by way of whole hundredths of an hour.
TimeOfDay convdateheure(double hour);

/// Millimetres as metres, to the centimetre below.
double convhauteur(double millimetres);

} // namespace nautelo
