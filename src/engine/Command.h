#pragma once

#include "common/Result.h"
#include "platform/Clock.h"

#include <functional>
#include <memory>
#include <vector>

namespace nautelo {

class IAsincCommand;

/// Tells a command's listeners, in the order in which they came, how its work ended.
class EventSender {
public:
    /// A listener is known by its address, and must outlive its registration.
    using Listener = std::function<void(IAsincCommand& sender, const Status& outcome)>;

    explicit EventSender(IAsincCommand& sender);

    Status addListener(const Listener* listener);
    Status removeListener(const Listener* listener);
    bool hasListener(const Listener* listener) const;

    /// Calls those who are listening when the sending starts.
    void sendEvent(const Status& outcome = Done{}) const;

private:
    IAsincCommand& m_sender;
    std::vector<const Listener*> m_listeners;
};

/// A piece of work.
class ICommand {
public:
    ICommand() = default;
    ICommand(const ICommand&) = delete;
    virtual ~ICommand() = default;

    virtual void execute() = 0;
};

/// Work that announces its end, inside `execute` or later.
class IAsincCommand : public ICommand, public std::enable_shared_from_this<IAsincCommand> {
public:
    EventSender& completeEvent() { return m_completeEvent; }

private:
    EventSender m_completeEvent{*this};
};

/// Work that can be stopped before it ends, and then announces nothing.
class ICancelableCommand : public IAsincCommand {
public:
    virtual void cancel() = 0;
};

/// Calls a function once, after a delay.
class CallFuntionCommand final : public ICancelableCommand {
public:
    static constexpr Clock::Duration defaultDelay{10};

    CallFuntionCommand(Clock& clock, Clock::Action function, Clock::Duration delay = defaultDelay);

    void execute() override;
    void cancel() override { m_timer.reset(); }

private:
    Clock& m_clock;
    Clock::Action m_function;
    Clock::Duration m_delay;
    Subscription m_timer;
};

namespace TimerUtil {

/// Starts a delayed call, which lasts as long as its handle.
Subscription callAfter(Clock& clock, Clock::Action function,
                       Clock::Duration interval = CallFuntionCommand::defaultDelay);

} // namespace TimerUtil
} // namespace nautelo
