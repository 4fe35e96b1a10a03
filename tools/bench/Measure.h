#pragma once

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace nautelo::bench {

/// How many runs each median is taken over.
inline constexpr int runs = 7;

inline double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

/// The milliseconds that the work takes.
double timed(auto work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// A memory figure of a process, such as "VmHWM:", in MiB.
inline double memoryOf(const std::string& process, const std::string& field)
{
    std::ifstream status("/proc/" + process + "/status");
    std::string word;
    while (status >> word && word != field) {
    }
    double kibibytes = 0;
    status >> kibibytes;
    return kibibytes / 1024;
}

} // namespace nautelo::bench
