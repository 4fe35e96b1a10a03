#pragma once

#include "platform/Files.h"
#include "tides/DayTable.h"
#include "tides/HarmonicDay.h"

namespace nautelo {

/// The downloaded tide-times table's place in the app's storage.
inline constexpr std::string_view storedTideTimesFile = "horaires3.xml";

/// The board's three sources on the device. A large table is read when it is first needed, and
/// kept while its file is unchanged.
class TideTables {
public:
    TideTables(const Folder& package, const Folder& storage);

    /// From the packaged harmonic constants, named by their heights.
    Result<DayTides> computedTides(std::string_view port, Date day) const;

    /// Empty when it cannot be read.
    const DayTable& sunTable();

    /// The stored copy, or else the packaged one. Empty when neither can be read.
    const DayTable& tideTimes();

private:
    const Folder& m_package;
    const Folder& m_storage;
    std::optional<DayTable> m_sunTable;
    std::optional<DayTable> m_tideTimes;
    /// The stored copy as it was when `m_tideTimes` was read.
    std::optional<FileInfo> m_storedFile;
};

} // namespace nautelo
