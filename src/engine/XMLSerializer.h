#pragma once

#include "common/Result.h"
#include "engine/Value.h"

namespace nautelo {

/// The classes that a document may hold besides lists ("Array") and records ("Object").
using TypeRegistry = std::vector<const ModelClass*>;

/// Turns a list, a record or an instance into the text of a cache file, and back.
class XMLSerializer {
public:
    explicit XMLSerializer(TypeRegistry types);

    /// Null values are left out, and texts lose the white space around them.
    std::string toXML(const Value& value) const;
    /// Refuses unknown types, and documents that would take time or memory beyond their size.
    Result<Value> fromXML(std::string_view document) const;

private:
    TypeRegistry m_types;
};

} // namespace nautelo
