/*
 * Derives from a table of zoom levels which archives a set needs, given the set already held. The
 * held set is read from a version key and one flag per set, which recordTileSet() writes together.
 */
#include "reserves/TileSets.h"

#include "common/Numbers.h"
#include "settings/Keys.h"

#include <array>

namespace nautelo {
namespace {

using enum TileSet;

struct Level {
    int zoom;
    int archives;
    /// The smallest set that has it.
    TileSet set;
};

constexpr std::array<Level, 7> levels{{
    {14, 13, Large},
    {13, 5, Large},
    {12, 2, Large},
    {11, 1, Medium},
    {10, 1, Medium},
    {9, 1, Small},
    {8, 1, Small},
}};

key::Flag heldKey(TileSet set)
{
    // Indexed by the enum's value, so the order must follow that of TileSet.
    constexpr std::array keys{key::smallMapsDownloaded, key::mediumMapsDownloaded,
                              key::largeMapsDownloaded};
    return keys[static_cast<std::size_t>(set)];
}

} // namespace

std::optional<TileSet> heldTileSet(const Store& settings)
{
    // Recording a larger set leaves the flags of smaller ones in place, so the largest is tried
    // first.
    for (const auto set : {Large, Medium, Small}) {
        if (settings.isSet(key::myMapsVersion) && settings.isTrue(heldKey(set)))
            return set;
    }
    return std::nullopt;
}

bool recordTileSet(Store& settings, TileSet set)
{
    settings.set(key::myMapsVersion, 1);
    settings.set(heldKey(set), true);
    return static_cast<bool>(settings.save());
}

std::vector<std::string> tileDataSetList(TileSet wanted, std::optional<TileSet> held)
{
    // Only the set just below the wanted one spares its levels.
    const bool topUp = (wanted == Medium && held == Small) || (wanted == Large && held == Medium);
    std::vector<std::string> names;
    for (const auto& level : levels) {
        // Going from Medium to Large takes only the levels marked Large, 13 + 5 + 2 = 20 archives;
        // going from Small to Large takes all 24.
        if (topUp ? level.set != wanted : level.set > wanted)
            continue;
        for (int part = level.archives; part >= 1; --part)
            names.push_back(std::to_string(level.zoom) + "_0" + leadingZero(part) + ".zip");
    }
    return names;
}

} // namespace nautelo
