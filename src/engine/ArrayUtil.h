#pragma once

#include "engine/Value.h"

#include <random>

namespace nautelo {

/// A test that a value passes or fails.
class IRequirement {
public:
    virtual ~IRequirement() = default;

    virtual bool accept(const Value& object) const = 0;
};

/// Accepts a value whose dotted path, "spotInfo.name" for one, leads to the wanted value. A text
/// equals the number that it spells.
class PropertyRequirement final : public IRequirement {
public:
    PropertyRequirement(std::string_view property, Value value);

    bool accept(const Value& object) const override;

private:
    std::vector<std::string> m_path;
    Value m_value;
};

/// Searches among the entries of a list or the members of a record. Results point into `source`.
namespace ArrayUtil {

using Items = std::vector<const Value*>;

const Value* findByProperty(const Value& source, std::string_view property, const Value& value);
Items getByProperty(const Value& source, std::string_view property, const Value& value);
const Value* getFirstByProperty(const Value& source, std::string_view property, const Value& value);

Items getRequired(const Value& source, const IRequirement& requirement);
const Value* getFirstRequired(const Value& source, const IRequirement& requirement);
bool hasRequired(const Value& source, const IRequirement& requirement);

void removeItem(ValueList& list, const Value& item);
/// Removes the first entry that contains the text, line ends aside.
void removeStringItem(ValueList& list, std::string_view text);
void removeAllSimilarItem(ValueList& list, Value item);

/// Null for an empty list.
const Value* getRandomItem(const ValueList& list, std::mt19937& random);
/// That many different entries, or all of a shorter list.
Items getRandomItems(const ValueList& list, std::size_t count, std::mt19937& random);

} // namespace ArrayUtil
} // namespace nautelo
