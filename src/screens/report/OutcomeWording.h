#pragma once

#include "reports/ReportSender.h"

namespace nautelo {

struct OutcomeWording {
    std::string title;
    std::string text;
};

/// What the user is told of a send: of the form on show, or else of an earlier report.
OutcomeWording outcomeWording(SendOutcome outcome, bool ofTheForm);

} // namespace nautelo
