/*
 * Reports the end of a command to its listeners, and runs a function as a command after a delay.
 * When the timer fires, the function runs first and the listeners hear afterwards. Listeners are
 * matched by address, so removal needs the same pointer as registration.
 */
#include "engine/Command.h"

#include <algorithm>

namespace nautelo {

EventSender::EventSender(IAsincCommand& sender)
    : m_sender(sender)
{
}

Status EventSender::addListener(const Listener* listener)
{
    if (hasListener(listener))
        return Error{"List already contains such listener"};
    m_listeners.push_back(listener);
    return Done{};
}

Status EventSender::removeListener(const Listener* listener)
{
    if (std::erase(m_listeners, listener) == 0)
        return Error{"List doesn't contain such listener"};
    return Done{};
}

bool EventSender::hasListener(const Listener* listener) const
{
    return std::ranges::count(m_listeners, listener) > 0;
}

void EventSender::sendEvent(const Status& outcome) const
{
    // A queue lets go of a command as soon as it hears from it.
    const auto keptAlive = m_sender.weak_from_this().lock();
    // The loop runs over a copy, since a listener may change the registrations while it is called,
    // as CommandQueue does. One that is removed meanwhile is still called.
    for (const auto listening = m_listeners; const Listener* listener : listening)
        (*listener)(m_sender, outcome);
}

CallFuntionCommand::CallFuntionCommand(Clock& clock, Clock::Action function, Clock::Duration delay)
    : m_clock(clock)
    , m_function(std::move(function))
    , m_delay(delay)
{
}

void CallFuntionCommand::execute()
{
    m_timer = m_clock.after(m_delay, [this] {
        const auto keptAlive = weak_from_this().lock();
        m_function();
        completeEvent().sendEvent();
    });
}

Subscription TimerUtil::callAfter(Clock& clock, Clock::Action function, Clock::Duration interval)
{
    const auto command = std::make_shared<CallFuntionCommand>(clock, std::move(function), interval);
    command->execute();
    // The handle shares ownership of the command, which would otherwise die on return and take its
    // timer with it.
    return Subscription([command] { command->cancel(); });
}

} // namespace nautelo
