/*
 * Runs queued commands in order by listening for the end of the current one: a success starts the
 * next, while a failure or an empty queue finishes the run. CommandManager wraps such a queue and
 * passes its outcome on after emptying it.
 */
#include "engine/CommandQueue.h"

#include <tuple>

namespace nautelo {

CommandQueue::CommandQueue(Clock& clock)
    : m_clock(clock)
    , m_listener([this](IAsincCommand&, const Status& outcome) { onCommandComplete(outcome); })
{
}

CommandQueue::~CommandQueue()
{
    dropCurrent();
}

void CommandQueue::execute()
{
    m_started = true;
    if (m_commands.empty())
        m_emptyRun = TimerUtil::callAfter(m_clock, [this] { finish(Done{}); });
    else
        runNext();
}

void CommandQueue::cancel()
{
    m_started = false;
    m_canceled = true;
    m_emptyRun.reset();
    if (auto* cancelable = dynamic_cast<ICancelableCommand*>(m_current.get()))
        cancelable->cancel();
}

void CommandQueue::runNext()
{
    dropCurrent();
    // The local pointer keeps the command alive through execute(): one that completes at once
    // makes a nested runNext() or finish() drop m_current.
    const auto command = m_current = m_commands.front();
    m_commands.pop_front();
    std::ignore = command->completeEvent().addListener(&m_listener);
    command->execute();
}

void CommandQueue::dropCurrent()
{
    if (const auto command = std::exchange(m_current, nullptr))
        std::ignore = command->completeEvent().removeListener(&m_listener);
}

void CommandQueue::onCommandComplete(const Status& outcome)
{
    if (outcome && !m_commands.empty())
        runNext();
    else
        finish(outcome);
}

void CommandQueue::finish(const Status& outcome)
{
    // The state is settled before the event goes out, as a listener may start another run from
    // inside it.
    dropCurrent();
    m_started = false;
    m_completed = true;
    completeEvent().sendEvent(outcome);
}

CommandManager::CommandManager(Clock& clock)
    : m_listener([this](IAsincCommand&, const Status& outcome) { onQueueCompleted(outcome); })
    , m_queue(clock)
{
    std::ignore = m_queue.completeEvent().addListener(&m_listener);
}

void CommandManager::onQueueCompleted(const Status& outcome)
{
    // A failure leaves waiting commands behind. Clearing them after the event would also discard
    // those that a listener had just added.
    m_queue.clear();
    completeEvent().sendEvent(outcome);
}

} // namespace nautelo
