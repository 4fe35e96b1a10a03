#pragma once

#include "support/AppDriver.h"

#include <random>

namespace nautelo::test {

/// Choices that follow from a seed.
class Dice {
public:
    explicit Dice(unsigned seed)
        : m_engine(seed)
    {
    }

    int below(std::size_t limit) { return static_cast<int>(m_engine() % limit); }
    bool oneIn(int odds) { return below(odds) == 0; }

    template <typename T>
    T oneOf(const std::vector<T>& choices)
    {
        return choices[below(choices.size())];
    }

private:
    std::mt19937 m_engine;
};

/// Makes every service answer well, with the data of the clock's day, and lets held replies go.
void mendServices(AppDriver& app);

/// Changes a service, the clock, the device or the stored report, and tells what happened.
std::string causeMishap(AppDriver& app, Dice& dice);

std::string packagedPath(std::string_view name);
std::string fileText(const std::string& path);

} // namespace nautelo::test
