#pragma once

#include "reserves/GeoJson.h"

namespace nautelo {

// An outline is a feature with the texts "name", "kind" and "limits", which is "approximate" or
// "official". Those of the table have "field" and "official_name" too.

/// The approximate outlines: each row's corners, or else its box.
Result<std::vector<Feature>> parseReserveTable(std::string_view csv);

/// Gives each outline the nearest official shape of its name, and adds the shapes that none took.
/// Fails when an outline has no such shape within 2 km of its box.
Result<std::vector<Feature>> withOfficialLimits(std::vector<Feature> outlines,
                                                std::vector<Feature> limits);

} // namespace nautelo
