#pragma once

#include "engine/Processor.h"
#include "settings/Endpoints.h"
#include "tides/curve/DayData.h"

namespace nautelo {

/// Gets a port's week of tide curves.
class TidesProcessor final : public Processor {
public:
    TidesProcessor(const Platform& platform, const Endpoints& endpoints);

    /// The codes of the ports that the tide service knows.
    static const std::vector<std::string>& cities();

    /// Ignored while busy.
    void processDataFor(std::string code) { process(std::move(code)); }
    const TideWeek& weekly_data() const { return m_week; }

private:
    Result<Url> address() const override { return m_endpoints.tidePage(selectedPort()); }
    Status parse(std::string_view reply) override;
    Status interpolate() override;
    Value cacheContent() const override { return tideWeekAsValue(m_week); }
    Status restore(Value content) override { return take(tideWeekFromValue(content)); }

    Status take(Result<TideWeek> week);

    const Endpoints& m_endpoints;
    TideWeek m_week;
};

} // namespace nautelo
