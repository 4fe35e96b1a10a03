#pragma once

#include "platform/DebugOutput.h"

namespace nautelo {

/// The map screens' debug lines, which are dropped until the map's entry screen has been visited.
class MapLog {
public:
    explicit MapLog(DebugOutput& output)
        : m_output(output)
    {
    }

    void enable() { m_isDebugger = true; }
    void log(std::string_view line) const
    {
        if (m_isDebugger)
            m_output.trace(line);
    }

private:
    DebugOutput& m_output;
    bool m_isDebugger = false;
};

} // namespace nautelo
