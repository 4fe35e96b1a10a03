/*
 * Chooses and runs the steps that bring one port's week to hand. process() queues either download,
 * parse, interpolate and serialize, or a single deserialize, and the queue moves on when a step
 * sends its complete event. The steps share the processor's members: the raw reply passes through
 * m_downloadedData, and the cached document through the store's citiesData. onRunEnded() then
 * reports the outcome or starts another run from the other source.
 */
#include "engine/Processor.h"

#include <tuple>
#include <utility>

namespace nautelo {

/// What the five steps share. A step's requests and subscriptions end with it.
class Processor::Step : public IAsincCommand {
public:
    explicit Step(Processor& processor)
        : m_processor(processor)
    {
    }

protected:
    void complete(const Status& outcome = Done{}) { completeEvent().sendEvent(outcome); }
    void trace(std::string_view line) { m_processor.m_platform.debug.trace(line); }
    void hold(Subscription handle) { m_handles.push_back(std::move(handle)); }
    DataConfig& store() { return m_processor.m_dataConfig; }

    Processor& m_processor;

private:
    std::vector<Subscription> m_handles;
};

class Processor::DownloadDataCommand final : public Step {
public:
    using Step::Step;

    void execute() override
    {
        const auto url = m_processor.address();
        if (!url)
            return complete(url.error());
        m_sendable = !url->empty();
        hold(m_processor.m_platform.http.send({.url = *url, .maxReplyBytes = maxReplyBytes},
                                              [this](const HttpReply& reply) { take(reply); }));
    }

private:
    static constexpr std::int64_t maxReplyBytes = 2 << 20;

    void take(const HttpReply& reply)
    {
        // The trace only tells the causes apart. The error itself goes on to onRunEnded(), which
        // may fall back on a stored week.
        if (!reply) {
            trace(!m_sendable                           ? "A Error has occurred."
                  : reply.error().message == tlsFailure ? "A SecurityError has occurred."
                                                        : "IO ERROR!!!");
            return complete(reply.error());
        }
        m_processor.m_downloadedData = *reply;
        complete();
    }

    /// A request without an address fails before it leaves.
    bool m_sendable = false;
};

class Processor::ParseDataCommand final : public Step {
public:
    using Step::Step;

    void execute() override
    {
        // The exchange empties m_downloadedData, so the reply is not held after this step. parse()
        // gets a view of a temporary that lives until this statement ends, so an implementation
        // must copy whatever it wants to keep.
        complete(m_processor.parse(std::exchange(m_processor.m_downloadedData, {})));
    }
};

class Processor::InterpolateDataCommand final : public Step {
public:
    using Step::Step;

    void execute() override { complete(m_processor.interpolate()); }
};

class Processor::SerializeDataCommand final : public Step {
public:
    using Step::Step;

    void execute() override
    {
        // Only a week that has been read and interpolated takes the place of the one at hand.
        store().citiesData[m_processor.m_port].downloadedOn =
            m_processor.m_platform.clock.local().date;
        // writeToFile() answers with one of two signals, and both complete the step without an
        // error, so a failed write does not fail the run.
        hold(store().CONFIG_OUTPUT_PROGRESS_EVENT.subscribe([this](const auto& progress) {
            if (progress.bytesPending == 0)
                complete();
        }));
        hold(store().IOERROR.subscribe([this](const Error& error) {
            trace(error.message);
            complete(); // A week that cannot be kept can still be drawn.
        }));
        store().writeToFile(m_processor.m_port,
                            m_processor.m_serializer.toXML(m_processor.cacheContent()));
    }
};

class Processor::DeserializeDataCommand final : public Step {
public:
    using Step::Step;

    void execute() override
    {
        // A document still in memory, from an earlier read or from a write that failed, needs no
        // file. The step then completes inside execute().
        if (!document().empty())
            return convert();
        hold(store().CONFIG_PROGRESS_EVENT.subscribe([this](const auto& progress) {
            // The total is raised to at least 1 to avoid a division by zero: an empty file gives
            // 100 * 0 / 1 = 0%, while 5000 of 5000 bytes give 100%.
            const auto percent =
                100 * progress.bytesLoaded / std::max<std::size_t>(progress.bytesTotal, 1);
            trace("loading data for " + m_processor.m_port + ':' + std::to_string(percent) + '%');
        }));
        hold(store().CONFIG_EVENT_COMPLETE.subscribe([this](const ConfigEvent& event) {
            document() = event.data;
            convert();
        }));
        hold(store().IOERROR.subscribe([this](const Error& error) { complete(error); }));
        store().readFromFile(m_processor.m_port);
    }

private:
    std::string& document() { return store().citiesData[m_processor.m_port].data; }

    void convert()
    {
        auto content = m_processor.m_serializer.fromXML(document());
        complete(content ? m_processor.restore(std::move(*content)) : content.error());
    }
};

// m_commands is the last member declared and so the first destroyed: its steps go while the store
// and the other members they refer to still exist.
Processor::Processor(const Platform& platform, CacheLayout layout,
                     const std::vector<std::string>& ports, TypeRegistry types)
    : m_platform(platform)
    , m_dataConfig(platform, std::move(layout), ports)
    , m_serializer(std::move(types))
    , m_listener([this](IAsincCommand&, const Status& outcome) { onRunEnded(outcome); })
    , m_commands(platform.clock)
{
    std::ignore = m_commands.completeEvent().addListener(&m_listener);
}

void Processor::process(std::string port)
{
    if (isBusy())
        return;
    m_port = std::move(port);
    m_keptSince.reset();
    // This must come before `update` is read, as a week that was fresh at the last request may
    // have aged past the interval since.
    m_dataConfig.recheck(m_port);
    const auto record = m_dataConfig.citiesData.find(m_port);
    const bool known = record != m_dataConfig.citiesData.end();
    if (known && record->second.update) {
        m_commands.add(std::make_shared<DownloadDataCommand>(*this));
        m_commands.add(std::make_shared<ParseDataCommand>(*this));
        m_commands.add(std::make_shared<InterpolateDataCommand>(*this));
        m_commands.add(std::make_shared<SerializeDataCommand>(*this));
    } else if (known) {
        m_commands.add(std::make_shared<DeserializeDataCommand>(*this));
    }
    // For an unknown port nothing was queued. The empty run still ends with a success after the
    // queue's short delay, and DATA_COMPLETE_EVENT follows.
    m_commands.execute();
}

void Processor::onRunEnded(const Status& outcome)
{
    if (outcome)
        return DATA_COMPLETE_EVENT.notify();
    m_platform.debug.trace(outcome.error().message);
    // `update` tells which source failed: it stays true until a downloaded week has reached its
    // file, and it is false when process() chose the cache.
    auto& record = m_dataConfig.citiesData[m_port];
    if (std::exchange(m_keptSince, std::nullopt)) {
        record = {.update = true}; // Nor could the week at hand be read.
        return failed.notify();
    }
    if (record.update) {
        if (record.written == Instant{})
            return failed.notify();
        // Out of reach, the week at hand is better than none. It stays stale, so that the next
        // opening tries the service again.
        m_keptSince = record.written;
        m_commands.add(std::make_shared<DeserializeDataCommand>(*this));
        return m_commands.execute();
    }
    // The reset also clears `written`. process() therefore downloads, and if that fails too, the
    // check above ends the run with `failed` instead of going back to the cache, so the two
    // sources cannot alternate endlessly.
    record = {.update = true}; // It was the cache that failed: the service may do better.
    process(m_port);
}

} // namespace nautelo
