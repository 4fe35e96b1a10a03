/*
 * Holds data of one of six kinds and reads it leniently: an accessor looks for the kind it needs
 * and otherwise answers with NaN, an empty text, an empty list or a shared null value. Lookups
 * return references to such static values, so a chain like value["a"].at(3)["b"] needs no checks
 * on the way.
 */
#include "engine/Value.h"

#include "common/Numbers.h"

#include <algorithm>
#include <cmath>

namespace nautelo {
namespace {

const Value& nothing()
{
    static const Value value;
    return value;
}

} // namespace

Record::Record() = default;

Record::Record(std::initializer_list<Member> members)
    : m_members(members)
{
}

Record::Record(const ModelClass& modelClass)
    : m_class(&modelClass)
    , m_members(modelClass.members)
{
}

const Value* Record::find(std::string_view name) const
{
    const auto found = std::ranges::find(m_members, name, &Member::name);
    return found == m_members.end() ? nullptr : &found->value;
}

// Adding a member may move the storage, so a reference or pointer from an earlier lookup must not
// be used once a new name has been added.
Value& Record::operator[](std::string_view name)
{
    const auto found = std::ranges::find(m_members, name, &Member::name);
    if (found != m_members.end())
        return found->value;
    return m_members.emplace_back(Member{std::string(name), {}}).value;
}

// Order counts: {a, b} and {b, a} differ, as do a plain record and a class instance with the same
// members.
bool Record::operator==(const Record& other) const
{
    return m_class == other.m_class
           && std::ranges::equal(m_members, other.m_members, [](const Member& a, const Member& b) {
                  return a.name == b.name && a.value == b.value;
              });
}

Value::Value() = default;

Value::Value(bool flag)
    : m_content(flag)
{
}

Value::Value(int number)
    : m_content(static_cast<double>(number))
{
}

Value::Value(double number)
    : m_content(number)
{
}

// Without this overload a string literal would convert to bool and be stored as true. The pointer
// must not be null.
Value::Value(const char* text)
    : m_content(std::string(text))
{
}

Value::Value(std::string text)
    : m_content(std::move(text))
{
}

Value::Value(ValueList list)
    : m_content(std::move(list))
{
}

Value::Value(Record record)
    : m_content(std::move(record))
{
}

bool Value::isFalseLike() const
{
    if (const auto* flag = get<bool>())
        return !*flag;
    if (const auto* number = get<double>())
        return *number == 0 || std::isnan(*number);
    // Only the empty text counts, so "0" and "false" are not false-like, and neither is an empty
    // list or record.
    const auto* text = get<std::string>();
    return text ? text->empty() : isNull();
}

// Classes are compared by address, so two ModelClass objects with the same name are still
// different classes.
bool Value::isInstanceOf(const ModelClass& modelClass) const
{
    const auto* record = get<Record>();
    return record && record->modelClass() == &modelClass;
}

double Value::number() const
{
    if (const auto* number = get<double>())
        return *number;
    if (const auto* flag = get<bool>())
        return *flag ? 1 : 0;
    const auto* text = get<std::string>();
    return text ? parseNumber(*text).value_or(NAN) : NAN;
}

std::string Value::text() const
{
    if (const auto* text = get<std::string>())
        return *text;
    if (const auto* flag = get<bool>())
        return *flag ? "true" : "false";
    const auto* number = get<double>();
    return number ? shortestDecimal(*number) : "";
}

const ValueList& Value::list() const
{
    static const ValueList empty;
    const auto* list = get<ValueList>();
    return list ? *list : empty;
}

const Value& Value::at(std::size_t index) const
{
    return index < list().size() ? list()[index] : nothing();
}

const Value& Value::operator[](std::string_view name) const
{
    const auto* record = get<Record>();
    const Value* member = record ? record->find(name) : nullptr;
    return member ? *member : nothing();
}

// The kinds must match first: the number 5 and the text "5" differ. Two nulls are equal, but NaN
// is unequal even to itself.
bool Value::operator==(const Value& other) const
{
    return m_content == other.m_content;
}

} // namespace nautelo
