#pragma once

#include "common/Signal.h"
#include "screens/ScreenContext.h"

namespace nautelo {

/// Finds out, once for the whole run, whether the network is up. It outlives the splash, which a
/// first run may leave before the answer.
class StartupProbe {
public:
    explicit StartupProbe(const ScreenContext& context);

    bool hasAnswered() const { return m_dontWait; }
    Subscription onAnswer(std::function<void()> handler);

private:
    void checkHTTP(bool available);

    const ScreenContext& m_context;
    bool m_dontWait = false;
    Signal<> m_answered;
    Subscription m_monitor;
};

} // namespace nautelo
