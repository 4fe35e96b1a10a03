#pragma once

#include "common/Calendar.h"
#include "settings/Keys.h"

#include <utility>
#include <vector>

namespace nautelo {

/// The texts of the observation form, as they were typed.
struct ReportForm {
    std::string name;
    std::string contact;
    std::string number;
    std::string timedSwim;
    std::string distanceSwim;
    std::string date;
    std::string latitude;
    std::string longitude;
    std::string remarks;
};

/// A starfish sighting. The service and the store know its fields by the same names.
using Observation = std::vector<std::pair<key::Text, std::string>>;

bool isEmail(std::string_view contact);

/// "2025-3-7".
std::string reportDate(Date date);

/// The form with the stored depth and method, each left out if it was never chosen.
Observation makeObservation(const ReportForm& form, const Store& settings);

std::string toJson(const Observation& report);

// The store has room for one report that waits to be sent.

std::optional<Observation> pendingReport(const Store& settings);
/// Replaces the pending report, leaving nothing of the earlier one.
void savePendingReport(Store& settings, const Observation& report);
void clearPendingReport(Store& settings);

} // namespace nautelo
