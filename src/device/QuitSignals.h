#pragma once

namespace nautelo {

/// Turns SIGTERM, SIGINT and SIGHUP into an ordinary end of the event loop.
void quitOnSignals();

} // namespace nautelo
