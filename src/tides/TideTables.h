#pragma once

#include "platform/Files.h"
#include "tides/DayTable.h"
#include "tides/HarmonicDay.h"

namespace nautelo {

/// The downloaded tide-times table's place in the app's storage.
inline constexpr std::string_view storedTideTimesFile = "horaires3.xml";

/// The board's three sources on the device. Each is read only when a port needs it.
class TideTables {
public:
    TideTables(const Folder& package, const Folder& storage);

    /// From the packaged harmonic constants, named by their heights.
    Result<DayTides> computedTides(std::string_view port, Date day) const;

    /// Empty when it cannot be read.
    const DayTable& sunTable();

    /// One day of the stored copy, or else of the packaged one: when the stored copy cannot be
    /// read, or has no row for that day and city. Empty when neither can be read.
    DayTable tideTimes(std::string_view date, std::string_view city) const;

private:
    const Folder& m_package;
    const Folder& m_storage;
    std::optional<DayTable> m_sunTable;
};

} // namespace nautelo
