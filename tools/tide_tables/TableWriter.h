#pragma once

#include "common/Calendar.h"
#include "common/Result.h"

#include <filesystem>

namespace nautelo {

/// Writes "soleil.xml": Nouméa's sun and moon from 2025 on.
Status writeSunTable(const std::filesystem::path& file, Date last);

/// Writes "horaires3.xml": tides, sun and moon of the table ports, each day in both date forms.
Status writeTideTimes(const std::filesystem::path& file, std::string_view tideData, Date last);

} // namespace nautelo
