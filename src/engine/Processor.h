#pragma once

#include "engine/CommandQueue.h"
#include "engine/DataConfig.h"
#include "engine/XMLSerializer.h"

#include <optional>

namespace nautelo {

/// Gets one port's week at a time: from its cache when that is fresh and readable, and otherwise
/// by downloading, parsing, interpolating and caching it, or from its stale cache if that fails.
class Processor {
public:
    virtual ~Processor() = default;

    bool isBusy() const { return m_commands.started(); }
    /// The port of the latest request that was not ignored.
    const std::string& selectedPort() const { return m_port; }
    /// The day with which that port's week starts. A cached week may date from before midnight.
    Date firstDay() const { return m_dataConfig.citiesData.at(m_port).downloadedOn; }
    const DataConfig& dataConfig() const { return m_dataConfig; }
    /// When the latest run handed over a week kept from an earlier download, as the download
    /// failed: the moment at which that week was written.
    std::optional<Instant> keptSince() const { return m_keptSince; }

    // A run ends with one of these. A week held in memory completes inside the request.
    Signal<> DATA_COMPLETE_EVENT;
    Signal<> failed;

protected:
    Processor(const Platform& platform, CacheLayout layout, const std::vector<std::string>& ports,
              TypeRegistry types);

    /// Starts a run, unless one is under way. An unknown port completes and changes nothing.
    void process(std::string port);

    virtual Result<Url> address() const = 0;
    virtual Status parse(std::string_view reply) = 0;
    virtual Status interpolate() = 0;
    virtual Value cacheContent() const = 0;
    /// Takes a cached week, unless it has the wrong shape.
    virtual Status restore(Value content) = 0;

    const Platform& m_platform;

private:
    class Step;
    class DownloadDataCommand;
    class ParseDataCommand;
    class InterpolateDataCommand;
    class SerializeDataCommand;
    class DeserializeDataCommand;

    void onRunEnded(const Status& outcome);

    DataConfig m_dataConfig;
    const XMLSerializer m_serializer;
    std::string m_port;
    std::string m_downloadedData;
    /// Set from the moment a failed download falls back on the week at hand.
    std::optional<Instant> m_keptSince;
    const EventSender::Listener m_listener;
    CommandManager m_commands;
};

} // namespace nautelo
