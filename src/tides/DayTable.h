#pragma once

#include "common/Result.h"
#include "tides/Moon.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nautelo {

/// One row of the sun table or of the tide-times table. Times and heights are the table's own
/// texts, "18h45" and "1,45", and empty where the row leaves them out.
struct DayRow {
    struct Tide {
        std::string time;
        std::string height;
    };

    std::string date;
    /// Empty in the sun table, as are the tides.
    std::string city;
    Tide haute, basse, haute2, basse2;
    std::string lever;
    std::string coucher;
    std::optional<Moon> moon;
};

/// "soleil.xml" or "horaires3.xml".
struct DayTable {
    std::string version;
    std::vector<DayRow> rows;

    /// The last row of that date text and city, or null.
    const DayRow* find(std::string_view date, std::string_view city = {}) const;
};

/// Fails on anything but a whole XML document whose root is "data-set".
Result<DayTable> parseDayTable(std::string text);

/// The table's text without the rows that do not mention `date`. Picking one day's rows out of the
/// tide table's 7 MB takes a tenth of the time that parsing them all does. What stands before and
/// after the rows is kept, so a table that was cut short still fails to parse.
std::string excerptFor(std::string_view table, std::string_view date);

} // namespace nautelo
