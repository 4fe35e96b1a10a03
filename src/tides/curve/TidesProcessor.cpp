/*
 * Supplies the tide-specific steps of the processor: a downloaded page or a cached value becomes
 * m_week, and interpolation fills in the curves of the days after the first.
 */
#include "tides/curve/TidesProcessor.h"

#include "tides/curve/TidePage.h"
#include "tides/curve/TidesUtils.h"

namespace nautelo {

TidesProcessor::TidesProcessor(const Platform& platform, const Endpoints& endpoints)
    : Processor(platform, {"tides", "tidesData.xml", "No tidesData.xml file in directory found!"},
                cities(), tideCacheTypes())
    , m_endpoints(endpoints)
{
}

const std::vector<std::string>& TidesProcessor::cities()
{
    static const std::vector<std::string> codes{
        "NOUMEA_NUMBO", "THIO",          "BOURAIL", "TOUHO",          "BAIE_DE_BANARE_POUM",
        "HIENGHENE",    "BAIE_DU_PRONY", "POINGAM", "WADRILLA_OUVEA", "KUTO"};
    return codes;
}

Status TidesProcessor::parse(std::string_view reply)
{
    return take(parseTidePage(reply));
}

Status TidesProcessor::interpolate()
{
    // This puts the first day's last two extremes at the head of the second day's sortedPoints, so
    // a second pass over the same week would add them again.
    auto outcome = interpolateTides(m_week);
    if (outcome) {
        // Success means that there are at least two days, so the offset of one is valid.
        for (const auto& day : std::span(m_week).subspan(1))
            m_platform.debug.trace("Tide curve of " + day.date + " interpolated");
        m_platform.debug.trace("Tide interpolation completed");
    }
    return outcome;
}

Status TidesProcessor::take(Result<TideWeek> week)
{
    // A failure leaves the week already held as it was.
    if (!week)
        return week.error();
    m_week = std::move(*week);
    return Done{};
}

} // namespace nautelo
