#pragma once

#include <span>
#include <string_view>

namespace nautelo {

/// One of the twelve ports of the home screen.
struct City {
    enum class Board { Computed, Table };

    std::string_view label;
    /// How the chart services know the port. Empty when they do not.
    std::string_view portCode;
    Board board = Board::Computed;
    /// The tide changes so fast along this coast that a time may be an hour out.
    bool roughTimes = false;
};

/// In the picker's order, Nouméa first.
std::span<const City> cities();

/// Null when no city has exactly that label.
const City* findCity(std::string_view label);

} // namespace nautelo
