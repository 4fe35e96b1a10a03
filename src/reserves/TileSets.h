#pragma once

#include "platform/Store.h"

#include <optional>

namespace nautelo {

/// Map tiles of levels 8 to 9, 8 to 11 and 8 to 14.
enum class TileSet { Small, Medium, Large };

/// The largest set that has been installed, if any.
std::optional<TileSet> heldTileSet(const Store& settings);

/// Records the set as installed, and saves that at once. False when it could not be saved.
bool recordTileSet(Store& settings, TileSet set);

/// The names of the archives that bring the set, in the order in which they are fetched.
std::vector<std::string> tileDataSetList(TileSet wanted, std::optional<TileSet> held);

} // namespace nautelo
