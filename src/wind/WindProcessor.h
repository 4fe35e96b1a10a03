#pragma once

#include "engine/Processor.h"
#include "settings/Endpoints.h"
#include "wind/WindWeek.h"

namespace nautelo {

/// Gets a port's wind forecast, hour by hour.
class WindProcessor final : public Processor {
public:
    WindProcessor(const Platform& platform, const Endpoints& endpoints,
                  const std::string& moduleID);

    /// The spot records, each with its port code in `name`, a `moduleID` and a `spotID`.
    const Value& cities() const { return m_cities; }

    /// Ignored while busy.
    void processDataFor(const Value& spot);
    const WindWeek& weekly_data() const { return m_week; }

private:
    Result<Url> address() const override;
    Status parse(std::string_view reply) override;
    Status interpolate() override;
    Value cacheContent() const override { return windWeekAsValue(m_week); }
    Status restore(Value content) override { return take(windWeekFromValue(content)); }

    Status take(Result<WindWeek> week);

    const Endpoints& m_endpoints;
    const Value m_cities;
    Value m_selectedCity;
    WindWeek m_week;
};

} // namespace nautelo
