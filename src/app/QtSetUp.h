#pragma once

namespace nautelo {

/// What Qt and its web engine must be told before the application object is made.
void setUpQt();

} // namespace nautelo
