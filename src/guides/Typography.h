#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nautelo {

/// Sets typed French: curly apostrophes, and spaces that do not break before "; : ! ? %", inside
/// guillemets, or after a number.
std::string typeset(std::string_view text);

/// The typeset text as markup, with `**bold**` and `*italic*` as tags.
std::string styled(std::string_view text);

/// The share of a table's width that suits each of its columns.
std::vector<double> columnShares(const std::vector<std::vector<std::string>>& rows);

} // namespace nautelo
