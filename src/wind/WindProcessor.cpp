/*
 * Offers a fixed table of spots, fetches the forecast of the one chosen and keeps the latest week
 * obtained. processDataFor() stores the spot and address() builds the request from it. parse() and
 * restore() both end in take(), which fills m_week, and interpolate() works on that same week to
 * group it by day.
 */
#include "wind/WindProcessor.h"

#include <array>

namespace nautelo {
namespace {

struct Spot {
    const char* name;
    const char* spotID;
};

// Two names share the spotID 451777, so only the name tells the rows apart. The size is fixed: a
// row removed without lowering 10 would leave null pointers, from which spotNames() would build
// strings.
constexpr std::array<Spot, 10> spots{{
    {"NOUMEA_NUMBO", "375927"},
    {"THIO", "19998"},
    {"BOURAIL", "427365"},
    {"TOUHO", "391945"},
    {"BAIE_DE_BANARE_POUM", "451777"},
    {"HIENGHENE", "433986"},
    {"BAIE_DU_PRONY", "26821"},
    {"POINGAM", "451777"},
    {"WADRILLA_OUVEA", "424241"},
    {"KUTO", "640509"},
}};

std::vector<std::string> spotNames()
{
    std::vector<std::string> names;
    names.reserve(spots.size());
    for (const auto& spot : spots)
        names.emplace_back(spot.name);
    return names;
}

ValueList spotRecords(const std::string& moduleID)
{
    ValueList records;
    for (const auto& [name, spotID] : spots)
        records.emplace_back(Record{{"name", name}, {"moduleID", moduleID}, {"spotID", spotID}});
    return records;
}

} // namespace

// The endpoints are kept by reference and must outlive the processor.
WindProcessor::WindProcessor(const Platform& platform, const Endpoints& endpoints,
                             const std::string& moduleID)
    : Processor(platform,
                {"windy_app", "forecast.xml", "File forecast.xml not found in directory ", "!"},
                spotNames(), windCacheTypes())
    , m_endpoints(endpoints)
    , m_cities(spotRecords(moduleID))
{
}

void WindProcessor::processDataFor(const Value& spot)
{
    // Tested before the spot is stored, as address() reads m_selectedCity and must not find
    // another spot there midway.
    if (isBusy())
        return;
    m_selectedCity = spot;
    process(spot["name"].text());
}

Result<Url> WindProcessor::address() const
{
    const auto moduleID = m_selectedCity["moduleID"].text();
    const auto spotID = m_selectedCity["spotID"].text();
    if (moduleID.empty() || spotID.empty())
        return Error{
            "BAD request parameters! Download request from Windy.app cannot be processed... exit"};
    m_platform.debug.trace("Downloading spot " + spotID + " for " + selectedPort());
    return m_endpoints.windData(moduleID, spotID);
}

Status WindProcessor::parse(std::string_view reply)
{
    auto outcome = take(parseWindReply(reply));
    if (outcome)
        m_platform.debug.trace("parsing completed successfully.");
    return outcome;
}

Status WindProcessor::interpolate()
{
    interpolateWind(m_week, m_platform.clock.utcOffset(), m_platform.debug);
    return Done{};
}

// On an error m_week keeps its earlier content; on success it is replaced whole, days included.
Status WindProcessor::take(Result<WindWeek> week)
{
    if (!week)
        return week.error();
    m_week = std::move(*week);
    return Done{};
}

} // namespace nautelo
