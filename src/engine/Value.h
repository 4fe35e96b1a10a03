#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nautelo {

class Value;
struct ModelClass;
using ValueList = std::vector<Value>;

/// Values by name, in the order in which they were first set: a plain record, or an instance of a
/// model class.
class Record {
public:
    struct Member;

    /// Readers of outside input refuse a wider record, since a name is found by a plain search.
    static constexpr std::size_t maxMembers = 256;

    Record();
    Record(std::initializer_list<Member> members);
    /// An instance with the default values of its class.
    explicit Record(const ModelClass& modelClass);

    /// Null for a plain record.
    const ModelClass* modelClass() const { return m_class; }
    const std::vector<Member>& members() const { return m_members; }

    const Value* find(std::string_view name) const;
    /// The member of that name, which is added when there is none.
    Value& operator[](std::string_view name);

    bool operator==(const Record& other) const;

private:
    const ModelClass* m_class = nullptr;
    std::vector<Member> m_members;
};

/// Data whose shape is known only when it arrives: nothing, a flag, a number, a text, a list or a
/// record. Asking for what it does not hold gives an empty answer, never an error.
class Value {
public:
    Value();
    Value(bool flag);
    Value(int number);
    Value(double number);
    Value(const char* text);
    Value(std::string text);
    Value(ValueList list);
    Value(Record record);

    template <typename T>
    const T* get() const
    {
        return std::get_if<T>(&m_content);
    }
    template <typename T>
    T* get()
    {
        return std::get_if<T>(&m_content);
    }

    bool isNull() const { return m_content.index() == 0; }
    /// Null, false, 0, NaN or the empty text.
    bool isFalseLike() const;
    bool isInstanceOf(const ModelClass& modelClass) const;

    /// The number that it is or that its text spells, else NaN.
    double number() const;
    /// The text of a flag, a number or a text.
    std::string text() const;
    const ValueList& list() const;
    const Value& at(std::size_t index) const;
    const Value& operator[](std::string_view name) const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, ValueList, Record> m_content;
};

struct Record::Member {
    std::string name;
    Value value;
};

/// A class that a cache file can name. The default value of each member also gives its kind.
struct ModelClass {
    std::string name;
    std::vector<Record::Member> members;
};

} // namespace nautelo
