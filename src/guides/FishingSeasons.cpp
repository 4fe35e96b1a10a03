/*
 * Reads the table of closed seasons and tells whether a species is closed in a given month.
 * loadFishingSeasons fetches the packaged text and readFishingSeasons turns each line into a
 * season, with readMonth shifting the months to start from 0. One bad line refuses the whole
 * table.
 */
#include "guides/FishingSeasons.h"

#include "common/Numbers.h"
#include "common/Text.h"
#include "guides/GuideLine.h"

namespace nautelo {
namespace {

std::optional<int> readMonth(std::string_view text)
{
    const auto month = parseInteger(text);
    if (!month || *month < 1 || *month > monthsInYear)
        return std::nullopt;
    return *month - 1;
}

} // namespace

bool FishingSeason::isClosed(int month) const
{
    if (firstClosed <= lastClosed)
        return month >= firstClosed && month <= lastClosed;
    // A closure from November (10) to February (1) covers 10, 11, 0 and 1, so passing either test
    // is enough.
    return month >= firstClosed || month <= lastClosed;
}

Result<std::vector<FishingSeason>> readFishingSeasons(std::string_view text)
{
    std::vector<FishingSeason> seasons;
    for (const auto line : split(text, "\n")) {
        if (trimmed(line).empty() || trimmed(line).starts_with(';'))
            continue;
        const auto fields = fieldsOf(line);
        // An empty remark still needs the bar before it, and no field may contain a bar.
        if (fields.size() != 7)
            return Error{"the season of " + fields[0] + " has not seven fields"};
        const auto first = readMonth(fields[4]);
        const auto last = readMonth(fields[5]);
        if (!first || !last)
            return Error{"the season of " + fields[0] + " has a month outside 1 to 12"};
        seasons.push_back({fields[0], fields[1], fields[2], fields[3], *first, *last, fields[6]});
    }
    return seasons;
}

Result<std::vector<FishingSeason>> loadFishingSeasons(const Folder& package)
{
    const auto text = package.read("assets/guides/seasons.txt");
    return text ? readFishingSeasons(*text) : text.error();
}

} // namespace nautelo
