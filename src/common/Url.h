#pragma once

#include "common/Result.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace nautelo {

/// An encoded web address. Empty when the setting that it rests on is unset.
using Url = std::string;

/// The scheme in lower case, or nothing when the text has none.
std::string schemeOf(std::string_view url);

/// Escapes every byte but letters, digits and "-._~".
std::string percentEncode(std::string_view text);

/// Undoes the escapes; a "%" that starts none stays as it is.
std::string percentDecode(std::string_view text);

/// "name=value&name=value", for a query or a form body.
std::string encodeVariables(const std::vector<std::pair<std::string, std::string>>& variables);

/// The name=value pairs of a query or a form body.
class UrlVariables {
public:
    /// Fails when a piece between two "&" is no pair. A repeated name keeps its last value.
    static Result<UrlVariables> decode(std::string_view text);

    bool has(std::string_view name) const { return m_values.contains(name); }
    /// The value, empty for a name that is absent.
    std::string text(std::string_view name) const;
    /// Whether the value is exactly "true".
    bool flag(std::string_view name) const { return text(name) == "true"; }

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

} // namespace nautelo
