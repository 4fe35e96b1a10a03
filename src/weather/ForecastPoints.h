#pragma once

#include "common/GeoPoint.h"

#include <span>
#include <string>
#include <string_view>

namespace nautelo {

// A forecast point is written as the marine-weather service takes it: latitude, "%20", longitude.

/// A place that has a forecast. Its degrees are texts, since they are sent digit for digit.
struct Town {
    std::string_view label;
    std::string_view latitude;
    std::string_view longitude;
};

/// The towns of the weather table, in the order of its picker.
std::span<const Town> communes();

std::string forecastPoint(const Town& town);
std::string forecastPoint(GeoPoint position);
/// Nouméa's point stands in for a city that is not known.
std::string homeForecastPoint(std::string_view city);

} // namespace nautelo
