#pragma once

#include "common/Subscription.h"

#include <functional>
#include <memory>
#include <vector>

namespace nautelo {

/// An event with any number of listeners, called in the order in which they subscribed.
/// Listeners may come and go during a notification, and may outlive the signal.
template <typename... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Subscription subscribe(Listener listener)
    {
        std::erase_if(m_slots, [](const auto& slot) { return !slot->connected; });
        const auto slot = m_slots.emplace_back(std::make_shared<Slot>(Slot{std::move(listener)}));
        return Subscription([slot] { slot->connected = false; });
    }

    void notify(Args... args) const
    {
        for (const auto listening = m_slots; const auto& slot : listening) {
            if (slot->connected)
                slot->listener(args...);
        }
    }

private:
    struct Slot {
        Listener listener;
        bool connected = true;
    };
    std::vector<std::shared_ptr<Slot>> m_slots;
};

} // namespace nautelo
