/*
 * Turns a town, a position or a home city's name into the text that a forecast request carries.
 * Two constant tables hold the towns, and a home city is sought in them by its exact label. The
 * first hit decides, so the order in which the tables are searched is part of the result.
 */
#include "weather/ForecastPoints.h"

#include "common/Numbers.h"

#include <algorithm>

namespace nautelo {
namespace {

constexpr Town pickerTowns[] = {
    {"Noumea", "-22.263915", "166.448731"},      {"Boulouparis", "-21.864244", "166.052643"},
    {"Bourail", "-21.571964", "165.493275"},     {"Canala", "-21.520514", "165.963420"},
    {"Dumbea", "-22.173661", "166.426364"},      {"Farino", "-21.669822", "165.771431"},
    {"Hienghene", "-20.678745", "164.944282"},   {"Houailou", "-21.274727", "165.636288"},
    {"Kaala Gomen", "-20.669930", "164.396281"}, {"Kone", "-21.069038", "164.796879"},
    {"Kouaoua", "-21.394671", "165.829482"},     {"Koumac", "-20.560159", "164.263208"},
    {"Kuto", "-22.663626", "167.441248"},        {"La Foa", "-21.712379", "165.826650"},
    {"Moindou", "-21.693759", "165.675673"},     {"Mont Dore", "-22.268528", "166.558417"},
    {"Nepoui", "-21.330713", "164.991989"},      {"Ouegoa", "-20.348006", "164.436707"},
    {"Ouvea", "-20.607452", "166.550002"},       {"Paita", "-22.139617", "166.345091"},
    {"Poindimie", "-20.941377", "165.339174"},   {"Ponerihouen", "-21.074968", "165.408225"},
    {"Pouebo", "-20.387594", "164.578800"},      {"Pouembout", "-21.121453", "164.901180"},
    {"Poingam", "-20.081510", "164.020656"},     {"Poum", "-20.226290", "164.034322"},
    {"Poya", "-21.347983", "165.160089"},        {"Sarramea", "-21.645780", "165.839610"},
    {"Thio", "-21.609501", "166.223642"},        {"Touho", "-20.792053", "165.294971"},
};

/// The home cities that are no commune of the picker, or whose point is not their commune's.
constexpr Town homeTowns[] = {
    {"Prony", "-22.320441", "166.825629"},
    {"Poum", "-20.22729", "164.032691"},
};

} // namespace

std::span<const Town> communes()
{
    return pickerTowns;
}

std::string forecastPoint(const Town& town)
{
    return std::string(town.latitude).append("%20").append(town.longitude);
}

std::string forecastPoint(GeoPoint position)
{
    return shortestDecimal(position.latitude) + "%20" + shortestDecimal(position.longitude);
}

std::string homeForecastPoint(std::string_view city)
{
    // Poum stands in both tables. With homeTowns searched first, home gets -20.22729 and
    // 164.032691, while the picker's own entry keeps -20.226290 and 164.034322.
    for (const auto towns : {std::span<const Town>(homeTowns), communes()}) {
        if (const auto town = std::ranges::find(towns, city, &Town::label); town != towns.end())
            return forecastPoint(*town);
    }
    // Relies on Noumea being the first entry of pickerTowns. Labels are compared byte for byte and
    // carry no accents, so "Nouméa" matches none of them and gets its point from here.
    return forecastPoint(communes().front());
}

} // namespace nautelo
