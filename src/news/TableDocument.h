#pragma once

#include "common/Result.h"

#include <string>
#include <string_view>

namespace nautelo {

// The tide-times table as a document. Only XML with the root "data-set" counts as one.

/// The version that the table's first lines give, whatever follows them. It costs next to nothing.
Result<std::string> announcedTableVersion(std::string_view xml);

/// The version of a table that is well formed from end to end; empty when it names none.
Result<std::string> tableVersion(std::string_view xml);

/// The table as it is stored: indented by two spaces, without declaration, comments or padding.
Result<std::string> storedTableForm(std::string_view xml);

} // namespace nautelo
