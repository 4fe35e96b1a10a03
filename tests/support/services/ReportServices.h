#pragma once

#include "support/services/LoopbackServer.h"

namespace nautelo::test {

inline constexpr const char* relayPath = "/sendDanger.php";
inline constexpr const char* observationsPath = "/index.php";

/// A distress relay that takes an alert only if it is a form with exactly the nine variables.
void serveDistressRelay(LoopbackServer& server);

/// An observation service that takes a report only with that key, and only as a JSON object.
void serveObservations(LoopbackServer& server, const std::string& serviceKey);

} // namespace nautelo::test
