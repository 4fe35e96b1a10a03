/*
 * Holds the fixed table of ports and looks it up by label. What it hands out points into static
 * storage, so callers may keep it for the whole run.
 */
#include "tides/Cities.h"

#include <algorithm>

namespace nautelo {
namespace {

using enum City::Board;

// Entries that stop early take Computed and false from City's defaults.
constexpr City table[] = {
    {"Noumea", "NOUMEA_NUMBO"},
    {"Thio", "THIO"},
    {"Kone", "", Table},
    {"Bourail", "BOURAIL"},
    {"Koumac", ""},
    {"Touho", "TOUHO", Table},
    {"Poum", "BAIE_DE_BANARE_POUM", Table, true},
    {"Hienghene", "HIENGHENE"},
    {"Prony", "BAIE_DU_PRONY", Computed, true},
    {"Poingam", "POINGAM", Computed, true},
    {"Ouvea", "WADRILLA_OUVEA"},
    {"Kuto", "KUTO"},
};

} // namespace

std::span<const City> cities()
{
    return table;
}

const City* findCity(std::string_view label)
{
    const City* city = std::ranges::find(table, label, &City::label);
    return city == std::end(table) ? nullptr : city;
}

} // namespace nautelo
