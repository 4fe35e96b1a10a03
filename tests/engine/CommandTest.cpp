/*
 * Runs a CommandManager through immediate and clock-delayed commands and compares one log with the
 * expected order. Each command appends its name when it works, and the fixture's listener appends
 * "done" or the error's message when a run ends, so a single list shows order and outcome
 * together.
 */
#include "engine/CommandQueue.h"
#include "support/ManualClock.h"

#include <gmock/gmock.h>

namespace nautelo::test {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

struct Commands : testing::Test {
    /// Ends inside its own `execute`.
    struct Immediate final : IAsincCommand {
        explicit Immediate(std::function<Status()> job)
            : work(std::move(job))
        {
        }
        void execute() override { completeEvent().sendEvent(work()); }
        std::function<Status()> work;
    };

    void SetUp() override { ASSERT_TRUE(manager.completeEvent().addListener(&onEnd)); }

    void addImmediate(const std::string& name, const Status& outcome = Done{})
    {
        // The job is stored and runs later, so it holds copies of the name and the outcome, not
        // references to the arguments.
        manager.add(std::make_shared<Immediate>([=, this] {
            log.push_back(name);
            return outcome;
        }));
    }
    void addDelayed(const std::string& name)
    {
        manager.add(std::make_shared<CallFuntionCommand>(
            clock, [=, this] { log.push_back(name); }, 50ms));
    }

    ManualClock clock;
    std::vector<std::string> log;
    const EventSender::Listener onEnd = [this](IAsincCommand&, const Status& outcome) {
        EXPECT_FALSE(manager.started());
        log.push_back(outcome ? "done" : outcome.error().message);
    };
    // Declared last because its initializer takes the clock, and so that it is destroyed before
    // the log and the listener whose address it was given.
    CommandManager manager{clock};
};

TEST_F(Commands, EachWaitsForTheOneBeforeAndALateOneJoinsTheRun)
{
    addImmediate("a");
    addDelayed("b");
    manager.execute();
    addImmediate("c");
    EXPECT_THAT(log, ElementsAre("a"));
    EXPECT_TRUE(manager.started());
    clock.advance(50ms);
    EXPECT_THAT(log, ElementsAre("a", "b", "c", "done"));
}

TEST_F(Commands, AFailureEndsTheRunAndLeavesNothingForTheNext)
{
    addImmediate("a", Error{"broken"});
    addImmediate("b");
    manager.execute();
    // Only "c" is added for the second run. Were "b" still queued behind the failure, it would be
    // logged before "c".
    addImmediate("c");
    manager.execute();
    EXPECT_THAT(log, ElementsAre("a", "broken", "c", "done"));
}

TEST_F(Commands, AnEmptyRunEndsAfterTenMillisecondsAndACancelledOneNever)
{
    manager.execute();
    clock.advance(9ms);
    EXPECT_THAT(log, IsEmpty());
    clock.advance(1ms);

    addDelayed("a");
    manager.execute();
    manager.cancel();
    clock.advance(1s);
    EXPECT_THAT(log, ElementsAre("done"));
    EXPECT_TRUE(manager.completed() && manager.canceled() && !manager.started());
}

TEST_F(Commands, AListenerCountsOnceAndHearsTheSendingThatRemovesIt)
{
    EventSender sender(manager);
    // Added first, so it removes onEnd while that sending is under way, and "done" must still be
    // logged. In the second sending there is nothing left to remove, which logs the error.
    const EventSender::Listener remover = [&](IAsincCommand&, const Status&) {
        if (const auto removed = sender.removeListener(&onEnd); !removed)
            log.push_back(removed.error().message);
    };
    ASSERT_TRUE(sender.addListener(&remover) && sender.addListener(&onEnd));
    EXPECT_FALSE(sender.addListener(&onEnd));
    sender.sendEvent();
    sender.sendEvent();
    EXPECT_THAT(log, ElementsAre("done", "List doesn't contain such listener"));
}

} // namespace
} // namespace nautelo::test
