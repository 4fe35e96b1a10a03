#pragma once

#include "common/Result.h"
#include "platform/Files.h"

#include <string>
#include <string_view>
#include <vector>

namespace nautelo {

inline constexpr int monthsInYear = 12;

/// A species whose fishing closes for some months of every year.
struct FishingSeason {
    /// Ends the names of its two marks: "Crabe" for `goodCrabe` and `interditCrabe`.
    std::string key;
    std::string shortName;
    std::string name;
    std::string picture;
    /// From 0 for January. The closure may run over the new year.
    int firstClosed = 0;
    int lastClosed = 0;
    std::string remark;

    bool isClosed(int month) const;
};

/// Reads one species a line: "key | short name | name | picture | first closed month | last |
/// remark", the months being counted from 1.
Result<std::vector<FishingSeason>> readFishingSeasons(std::string_view text);

Result<std::vector<FishingSeason>> loadFishingSeasons(const Folder& package);

} // namespace nautelo
