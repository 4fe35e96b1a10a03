/*
 * Keeps the user's positions as one list in a store. There is no cached copy: each change reads
 * the list, edits it and writes it back whole, and the constructor writes an empty list when the
 * store has none.
 */
#include "reserves/SavedPositions.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace nautelo {

SavedPositions::SavedPositions(Stores& stores, const MapLog& log)
    : m_store(stores.open(storeName))
{
    const auto positions = m_store.get(positionList);
    if (!positions) {
        store({});
        return;
    }
    log.log("Loading Data: Found " + std::to_string(positions->size()) + " items");
    for (int index = 0; const auto& position : *positions) {
        log.log("data[" + std::to_string(index++) + "] lat: " + shortestDecimal(position.latitude)
                + " lng: " + shortestDecimal(position.longitude));
    }
}

std::vector<GeoPoint> SavedPositions::list() const
{
    return m_store.get(positionList).value_or(std::vector<GeoPoint>{});
}

void SavedPositions::saveNewPosition(GeoPoint position)
{
    if (!std::isfinite(position.latitude) || !std::isfinite(position.longitude))
        return;
    auto positions = list();
    positions.push_back(position);
    store(std::move(positions));
}

void SavedPositions::removeSavedPosition(GeoPoint position)
{
    auto positions = list();
    // Searches from the end, so of two equal records the newer is found.
    const auto latest = std::find(positions.rbegin(), positions.rend(), position);
    if (latest == positions.rend())
        return;
    // The base of a reverse iterator lies one past its element, hence the step back. Removing A
    // from A, B, A finds index 2 with base 3, erases index 2 and leaves A, B.
    positions.erase(std::prev(latest.base()));
    store(std::move(positions));
}

void SavedPositions::store(std::vector<GeoPoint> positions)
{
    m_store.set(positionList, std::move(positions));
    std::ignore = m_store.save();
}

} // namespace nautelo
