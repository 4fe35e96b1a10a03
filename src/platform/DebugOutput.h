#pragma once

#include <string_view>

namespace nautelo {

/// Lines for a developer's eyes. No key and no request address is ever written here.
class DebugOutput {
public:
    virtual ~DebugOutput() = default;

    virtual void trace(std::string_view line) = 0;
};

} // namespace nautelo
