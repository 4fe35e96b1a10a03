/*
 * Searches lists and records for entries that meet a requirement, and removes or draws entries of
 * a list. Searches by property wrap their arguments in a PropertyRequirement and go the same way
 * as the rest. Results are pointers to the entries, not copies, so they hold only while the source
 * lives and is not changed.
 */
#include "engine/ArrayUtil.h"

#include "common/Text.h"

#include <algorithm>

namespace nautelo {
namespace {

// Two texts match only as texts, so "1" and "01" differ. Any other pair may also match by number,
// which lets a text equal a number.
bool looselyEqual(const Value& a, const Value& b)
{
    const bool bothTexts = a.get<std::string>() && b.get<std::string>();
    return a == b || (!bothTexts && a.number() == b.number());
}

// A record is searched through the values of its members; their names play no part.
ArrayUtil::Items itemsOf(const Value& source)
{
    ArrayUtil::Items items;
    for (const auto& entry : source.list())
        items.push_back(&entry);
    if (const auto* record = source.get<Record>()) {
        for (const auto& member : record->members())
            items.push_back(&member.value);
    }
    return items;
}

// The list must not be empty, or size() - 1 would wrap round. Both callers see to that.
std::size_t randomIndex(const ValueList& list, std::mt19937& random)
{
    return std::uniform_int_distribution<std::size_t>(0, list.size() - 1)(random);
}

} // namespace

PropertyRequirement::PropertyRequirement(std::string_view property, Value value)
    : m_value(std::move(value))
{
    for (const auto step : split(property, "."))
        m_path.emplace_back(step);
}

// Follows the path one record at a time: "a.b" looks up "a" in the object, then "b" in what it
// found. A missing member, or a step into something that is not a record, rejects the object,
// whatever value is wanted.
bool PropertyRequirement::accept(const Value& object) const
{
    const Value* current = &object;
    for (const auto& step : m_path) {
        const auto* record = current->get<Record>();
        current = record ? record->find(step) : nullptr;
        if (!current)
            return false;
    }
    return looselyEqual(*current, m_value);
}

namespace ArrayUtil {

const Value* findByProperty(const Value& source, std::string_view property, const Value& value)
{
    return getFirstByProperty(source, property, value);
}

Items getByProperty(const Value& source, std::string_view property, const Value& value)
{
    return getRequired(source, PropertyRequirement(property, value));
}

const Value* getFirstByProperty(const Value& source, std::string_view property, const Value& value)
{
    return getFirstRequired(source, PropertyRequirement(property, value));
}

Items getRequired(const Value& source, const IRequirement& requirement)
{
    auto items = itemsOf(source);
    std::erase_if(items, [&](const Value* item) { return !requirement.accept(*item); });
    return items;
}

const Value* getFirstRequired(const Value& source, const IRequirement& requirement)
{
    for (const Value* item : itemsOf(source)) {
        if (requirement.accept(*item))
            return item;
    }
    return nullptr;
}

bool hasRequired(const Value& source, const IRequirement& requirement)
{
    return getFirstRequired(source, requirement) != nullptr;
}

// Removes the first equal entry only; later duplicates stay, and a list without one is left as it
// is.
void removeItem(ValueList& list, const Value& item)
{
    if (const auto found = std::ranges::find(list, item); found != list.end())
        list.erase(found);
}

void removeStringItem(ValueList& list, std::string_view text)
{
    // Line breaks are cut from the wanted text alone, not from the entries. An entry matches when
    // it contains the rest, and only the first such entry goes.
    const auto wanted = replaceAll(replaceAll(text, "\r", ""), "\n", "");
    const auto found = std::ranges::find_if(
        list, [&](const Value& entry) { return contains(entry.text(), wanted); });
    if (found != list.end())
        list.erase(found);
}

void removeAllSimilarItem(ValueList& list, Value item)
{
    // The item may be one of the entries that go, so the test keeps its own.
    std::erase_if(list,
                  [unwanted = std::move(item)](const Value& entry) { return entry == unwanted; });
}

const Value* getRandomItem(const ValueList& list, std::mt19937& random)
{
    return list.empty() ? nullptr : &list[randomIndex(list, random)];
}

// Draws by position without repeats, so equal entries at different positions may both appear. A
// count above the list's size gives every entry once, in random order.
Items getRandomItems(const ValueList& list, std::size_t count, std::mt19937& random)
{
    Items items;
    std::vector<bool> drawn(list.size());
    while (items.size() < std::min(count, list.size())) {
        auto index = randomIndex(list, random);
        // A taken position moves on to the next free one, round the end: in a list of 4 with 2 and
        // 3 drawn, a new 2 becomes 0. The outer condition ensures that a free one is left, so this
        // ends.
        while (drawn[index])
            index = (index + 1) % list.size();
        drawn[index] = true;
        items.push_back(&list[index]);
    }
    return items;
}

} // namespace ArrayUtil
} // namespace nautelo
