#pragma once

#include "engine/Command.h"

#include <deque>

namespace nautelo {

/// Runs commands one after another and reports once: when all are done, or when one has failed.
class CommandQueue final : public ICancelableCommand {
public:
    using Commands = std::deque<std::shared_ptr<IAsincCommand>>;

    explicit CommandQueue(Clock& clock);
    ~CommandQueue() override;

    void add(std::shared_ptr<IAsincCommand> command) { m_commands.push_back(std::move(command)); }
    /// Drops the commands that wait; a running one goes on.
    void clear() { m_commands.clear(); }
    /// A run without commands ends after a short delay.
    void execute() override;
    void cancel() override;

    const Commands& commands() const { return m_commands; }
    bool started() const { return m_started; }
    /// These two stay true from the first time on.
    bool completed() const { return m_completed; }
    bool canceled() const { return m_canceled; }

private:
    void runNext();
    void dropCurrent();
    void onCommandComplete(const Status& outcome);
    void finish(const Status& outcome);

    Clock& m_clock;
    const EventSender::Listener m_listener;
    std::shared_ptr<IAsincCommand> m_current;
    Commands m_commands;
    Subscription m_emptyRun;
    bool m_started = false;
    bool m_canceled = false;
    bool m_completed = false;
};

/// A processor's queue, which is idle and empty again by the time it reports.
class CommandManager final : public ICancelableCommand {
public:
    explicit CommandManager(Clock& clock);

    void add(std::shared_ptr<IAsincCommand> command) { m_queue.add(std::move(command)); }
    void clear() { m_queue.clear(); }
    void execute() override { m_queue.execute(); }
    void cancel() override { m_queue.cancel(); }

    bool started() const { return m_queue.started(); }
    bool completed() const { return m_queue.completed(); }
    bool canceled() const { return m_queue.canceled(); }

private:
    void onQueueCompleted(const Status& outcome);

    const EventSender::Listener m_listener;
    CommandQueue m_queue;
};

} // namespace nautelo
