#pragma once

#include "common/Calendar.h"
#include "support/services/LoopbackServer.h"

namespace nautelo::test {

inline constexpr const char* windDataPath = "/widget/data.php";

/// Eight days of trade wind from midnight in Nouméa, a little different for each spot.
std::string windReply(const std::string& moduleID, const std::string& spotID, Date firstDay);

void serveWind(LoopbackServer& server, Date firstDay);

} // namespace nautelo::test
