#pragma once

#include <functional>
#include <utility>

namespace nautelo {

/// The handle of a request, a timer or a listener: dropping or replacing it cancels the work.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel)
        : m_cancel(std::move(cancel))
    {
    }
    Subscription(Subscription&& other) noexcept
        : m_cancel(std::exchange(other.m_cancel, nullptr))
    {
    }
    Subscription& operator=(Subscription&& other) noexcept
    {
        const Subscription previous(
            std::exchange(m_cancel, std::exchange(other.m_cancel, nullptr)));
        return *this;
    }
    ~Subscription() { reset(); }

    /// Cancels now. A callback may do this to its own handle.
    void reset()
    {
        if (const auto cancel = std::exchange(m_cancel, nullptr))
            cancel();
    }

private:
    std::function<void()> m_cancel;
};

} // namespace nautelo
