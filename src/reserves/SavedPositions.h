#pragma once

#include "platform/Store.h"
#include "reserves/MapLog.h"

namespace nautelo {

/// The positions that the user keeps on the map, oldest first. Every change is saved at once.
class SavedPositions {
public:
    static constexpr std::string_view storeName = "SavedPositions";
    static constexpr Key<std::vector<GeoPoint>> positionList{"positionList"};

    SavedPositions(Stores& stores, const MapLog& log);

    std::vector<GeoPoint> list() const;
    /// Ignores a position that is not finite, which nothing could delete again.
    void saveNewPosition(GeoPoint position);
    /// Removes the latest record that is exactly equal, if any.
    void removeSavedPosition(GeoPoint position);

private:
    void store(std::vector<GeoPoint> positions);

    Store& m_store;
};

} // namespace nautelo
