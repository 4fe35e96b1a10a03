#pragma once

#include "platform/Files.h"
#include "platform/Http.h"
#include "tides/DayTable.h"
#include "tides/HarmonicDay.h"

namespace nautelo {

/// The downloaded tide-times table's place in the app's storage.
inline constexpr std::string_view storedTideTimesFile = "horaires3.xml";

/// The board's three sources on the device, each read only when a port needs it, and the copy of
/// the sun table that the maker's server last sent.
class TideTables {
public:
    TideTables(const Folder& package, const Folder& storage);

    /// From the packaged harmonic constants, named by their heights.
    Result<DayTides> computedTides(std::string_view port, Date day) const;

    /// Empty when it cannot be read.
    const DayTable& sunTable();

    /// The maker's copy of the sun table, which the handler gets unless the request fails or the
    /// reply is not a table. The last one received is kept for the run, never stored, and asked
    /// for again only if it has changed.
    Subscription serverSunTable(Http& http, Url address,
                                std::function<void(const DayTable&)> handler);

    /// One day of the stored copy, or else of the packaged one: when the stored copy cannot be
    /// read, or has no row for that day and city. Empty when neither can be read.
    DayTable tideTimes(std::string_view date, std::string_view city) const;

private:
    bool keepServerSunTable(HttpUpdate reply);

    const Folder& m_package;
    const Folder& m_storage;
    std::optional<DayTable> m_sunTable;
    DayTable m_serverSunTable;
    /// Empty until a server's copy has come with them.
    Validators m_serverSunTableValidators;
};

} // namespace nautelo
