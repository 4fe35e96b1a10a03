/*
 * Finds one port's row in the tide XML and reads its figures into HarmonicConstants. parseXmlData
 * normalises the label and picks the row; readRow then accepts it only if every figure is a
 * number.
 */
#include "tides/HarmonicConstants.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <pugixml.hpp>

namespace nautelo {
namespace {

using Constants = HarmonicConstants;

// Each name stands for two elements, A for the amplitude and G for the lag: M2 is read from AM2
// and GM2.
constexpr std::pair<const char*, Constants::Wave Constants::*> waves[] = {
    {"SA", &Constants::sa},   {"Q1", &Constants::q1},   {"O1", &Constants::o1},
    {"K1", &Constants::k1},   {"N2", &Constants::n2},   {"M2", &Constants::m2},
    {"S2", &Constants::s2},   {"MN4", &Constants::mn4}, {"M4", &Constants::m4},
    {"MS4", &Constants::ms4},
};

Result<Constants> readRow(pugi::xml_node row)
{
    bool whole = true;
    // A bad figure counts as 0 for the moment and clears whole, which is never set again, so one
    // check after the last wave covers them all.
    const auto number = [&](const std::string& name) {
        const auto value = parseNumber(row.child_value(name.c_str()));
        whole = whole && value;
        return value.value_or(0);
    };
    Constants constants{.z0 = number("ZO"),
                        .la = row.child_value("LA"),
                        .lo = row.child_value("LO"),
                        .utc = row.child_value("UTC")};
    for (const auto& [name, wave] : waves)
        constants.*wave = {number(std::string("A") + name), number(std::string("G") + name)};
    if (!whole)
        return Error{"a harmonic constant is not a number"};
    return constants;
}

} // namespace

Result<HarmonicConstants> parseXmlData(std::string_view tideData, std::string_view port)
{
    pugi::xml_document document;
    if (!document.load_buffer(tideData.data(), tideData.size()))
        return Error{"the harmonic constants are damaged"};
    // Only the label is normalised. NOM is compared as written, so it must already be in capitals
    // to match.
    const std::string name = upperCase(trim(port));
    for (const auto row : document.child("data").children("row")) {
        if (row.child_value("NOM") == name)
            return readRow(row);
    }
    return Error{"no harmonic constants for " + name};
}

std::string trim(std::string_view text)
{
    std::string kept;
    while (!text.empty()) {
        // The length of the white space in front. Two blanks between a and b vanish entirely,
        // giving "ab", while a single blank is kept.
        const auto run = std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size());
        if (run == 0 || (run == 1 && text.front() == ' '))
            kept += text.front();
        text.remove_prefix(std::max<std::size_t>(run, 1));
    }
    return kept;
}

} // namespace nautelo
