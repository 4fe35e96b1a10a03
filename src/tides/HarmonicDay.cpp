#include "tides/HarmonicDay.h"

#include <cmath>
#include <numbers>
#include <span>

namespace nautelo {
namespace {

constexpr double degree = std::numbers::pi / 180;
constexpr double searchLimitHours = 48;
/// No sea level comes near this; a table that gives one is damaged.
constexpr double heightLimitMillimetres = 100'000;

struct Wave {
    int species;
    /// The multiples of the astronomical angles, and of 90 degrees, that make the argument.
    int s, h, p, n, quarterTurns;
    double amplitude;
    double lag;
};

/// The port's ten waves, and the secondary ones that are fixed fractions of them.
auto init_port(const HarmonicConstants& port)
{
    const auto& [z0, sa, q1, o1, k1, n2, m2, s2, mn4, m4, ms4, la, lo, utc] = port;
    // clang-format off
    return std::to_array<Wave>({
        {0,  0,  1,  0,  0,  0, sa.amplitude,       sa.lag},       // Sa
        {1,  0,  1,  0,  0,  1, k1.amplitude,       k1.lag},       // K1
        {1, -2,  1,  0,  0, -1, o1.amplitude,       o1.lag},       // O1
        {1, -3,  1,  1,  0, -1, q1.amplitude,       q1.lag},       // Q1
        {1,  0, -1,  0,  0,  1, -k1.amplitude / 3,  k1.lag},       // P1
        {1, -2,  1,  0, -1, -1, o1.amplitude / 5.3, o1.lag},       // nodal term of O1
        {1,  0,  1,  0,  1,  1, k1.amplitude / 7.4, k1.lag},       // nodal term of K1
        {2, -2,  2,  0,  0,  0, m2.amplitude,       m2.lag},       // M2
        {2, -3,  2,  1,  0,  0, n2.amplitude,       n2.lag},       // N2
        {2,  0,  0,  0,  0,  0, s2.amplitude,       s2.lag},       // S2
        {2, -4,  2,  2,  0,  0, n2.amplitude / 7.6, n2.lag},       // 2N2
        {2, -4,  4,  0,  0,  0, n2.amplitude / 6.3, n2.lag},       // mu2
        {2, -3,  4, -1,  0,  0, n2.amplitude / 5.3, n2.lag},       // nu2
        {2, -1,  2, -1,  0,  0, -m2.amplitude / 35, m2.lag},       // L2
        {2,  0,  2,  0,  0,  0, s2.amplitude / 3.7, s2.lag},       // K2
        {2,  0, -1,  0,  0,  0, s2.amplitude / 17,  s2.lag - 283}, // T2; 283 is the solar perigee
        {2, -2,  2,  0, -1,  0, -m2.amplitude / 27, m2.lag},       // nodal term of M2
        {2,  0,  2,  0,  1,  0, s2.amplitude / 12,  s2.lag},       // nodal term of K2
        {4, -5,  4,  1,  0,  0, mn4.amplitude,      mn4.lag},      // MN4
        {4, -4,  4,  0,  0,  0, m4.amplitude,       m4.lag},       // M4
        {4, -2,  2,  0,  0,  0, ms4.amplitude,      ms4.lag},      // MS4
    });
    // clang-format on
}

/// Sums a species' waves at the midnight that starts day number `t`. The earth's rotation adds
/// whole turns only, and is left out.
HarmonicDay::Resultant init_maree(const auto& waves, int species, double t)
{
    // In degrees: mean longitudes of the sun, the moon and the lunar perigee, and the node term.
    const double h = 279.82 + 0.98564734 * t;
    const double s = 78.16 + 13.17639673 * t;
    const double p = 349.5 + 0.11140408 * t;
    const double n = 208.1 + 0.05295392 * t;

    double x = 0;
    double y = 0;
    for (const Wave& wave : waves) {
        if (wave.species != species)
            continue;
        const double argument =
            wave.s * s + wave.h * h + wave.p * p + wave.n * n + wave.quarterTurns * 90;
        x += wave.amplitude * std::cos((argument - wave.lag) * degree);
        y += wave.amplitude * std::sin((argument - wave.lag) * degree);
    }
    const double r = std::hypot(x, y);
    return {r, r == 0 ? 90 : std::atan2(y, x) / degree};
}

} // namespace

HarmonicDay::HarmonicDay(const HarmonicConstants& port, Date day)
    : m_meanLevel(10 * port.z0)
{
    const auto waves = init_port(port);
    for (int index = 0; index < speciesCount; ++index) {
        const Resultant at0 = init_maree(waves, index, dayNumber(day));
        const Resultant at24 = init_maree(waves, index, dayNumber(day) + 1);
        if (index == 2)
            m_semidiurnalPhase = at0.phi;
        if (at0.r == 0 && at24.r == 0)
            continue;
        // How far the phase moves beyond its whole turns, from -180 to 180 degrees.
        const double drift = std::remainder(at24.phi - at0.phi, 360);
        m_species[m_speciesCount++] = {.at0 = at0,
                                       .growth = at24.r - at0.r,
                                       .turn = 360 * index + drift,
                                       .speed = 15 * index + drift / 24,
                                       .growthRate = (at24.r - at0.r) / 24};
    }
}

HarmonicDay::Resultant HarmonicDay::speciesAt(const Species& species, double hour) const
{
    const auto [r0, phi0] = species.at0;
    return {r0 + hour / 24 * species.growth, phi0 + hour / 24 * species.turn};
}

double HarmonicDay::calc_hauteur(double hour) const
{
    double height = m_meanLevel;
    for (const Species& species : std::span(m_species).first(m_speciesCount)) {
        const auto [r, phi] = speciesAt(species, hour);
        height += r * std::cos(phi * degree);
    }
    return height;
}

bool HarmonicDay::isRising(double hour) const
{
    double fall = 0; // The negative of the height's derivative, in millimetres an hour.
    for (const Species& species : std::span(m_species).first(m_speciesCount)) {
        const auto [r, phi] = speciesAt(species, hour);
        fall += degree * r * species.speed * std::sin(phi * degree)
                - species.growthRate * std::cos(phi * degree);
    }
    return fall < 0;
}

std::optional<DayTides> HarmonicDay::calcul_maree() const
{
    std::array<TurningPoint, 4> found;
    double hour = 0;
    bool rising = isRising(hour);
    for (TurningPoint& point : found) {
        // A coarse search, then a fine one, each ending on the last step before the turn.
        for (const double step : {0.4, 0.01}) {
            do {
                hour += step;
                if (hour > searchLimitHours)
                    return std::nullopt;
            } while (isRising(hour) == rising);
            hour -= step;
        }
        rising = !rising;
        const double height = calc_hauteur(hour);
        if (!(std::abs(height) < heightLimitMillimetres))
            return std::nullopt;
        point = {convdateheure(hour), convhauteur(height)};
    }
    const int k = m_semidiurnalPhase < 0 ? 0 : 1;
    return DayTides{found[k], found[2 + k], found[1 - k], found[3 - k]};
}

Result<DayTides> maree(std::string_view tideData, std::string_view port, Date day)
{
    const auto constants = parseXmlData(tideData, port);
    if (!constants)
        return constants.error();
    if (const auto tides = HarmonicDay(*constants, day).calcul_maree())
        return *tides;
    return Error{"the harmonic constants give no tide"};
}

int dayNumber(Date day)
{
    return daysBetween(makeDate(1980, 1, 1), day);
}

TimeOfDay convdateheure(double hour)
{
    const double whole = std::floor(hour);
    const double minute = std::floor(std::floor((hour - whole) * 100) * 0.6);
    return TimeOfDay(static_cast<int>(whole * 60 + minute));
}

double convhauteur(double millimetres)
{
    return std::floor(millimetres / 10) / 100;
}

} // namespace nautelo
