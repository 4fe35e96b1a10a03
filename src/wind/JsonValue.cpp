/*
 * Decodes the JSON value at the start of a text into a Value tree. The parser calls the builder
 * for each token: scalars go straight to put, while a container waits on a stack until its end and
 * then goes through put into its parent. A callback that returns false stops the parse, and the
 * builder's problem text then goes into the error.
 */
#include "wind/JsonValue.h"

#include <nlohmann/json.hpp>

namespace nautelo {
namespace {

using Json = nlohmann::json;

/// Builds the value as the parser goes, and stops it at a depth or a width that no reply needs.
class ValueBuilder final : public Json::json_sax_t {
public:
    Value result;
    // Stands when put or open stops the parse; parse_error replaces it for malformed JSON.
    std::string problem = "nested too deeply or too widely";

    bool null() override { return put({}); }
    bool boolean(bool flag) override { return put(flag); }
    bool number_integer(number_integer_t number) override
    {
        // Integers become doubles, so one beyond 2^53 may lose its last digits.
        return put(static_cast<double>(number));
    }
    bool number_unsigned(number_unsigned_t number) override
    {
        return put(static_cast<double>(number));
    }
    bool number_float(number_float_t number, const string_t&) override { return put(number); }
    bool string(string_t& text) override { return put(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(Record()); }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(ValueList()); }
    bool end_array() override { return close(); }

    bool key(string_t& name) override
    {
        // Waits here for its value. Each open container has its own key, so a nested object leaves
        // its parent's untouched.
        m_open.back().nextKey = std::move(name);
        return true;
    }

    bool parse_error(std::size_t position, const std::string&,
                     const Json::exception& error) override
    {
        problem = std::to_string(error.id) + " at byte " + std::to_string(position);
        return false;
    }

private:
    static constexpr std::size_t maxDepth = 32;

    struct Container {
        Value value;
        std::string nextKey;
    };

    bool put(Value&& value)
    {
        // With no container open, the value is the root.
        if (m_open.empty()) {
            result = std::move(value);
        } else if (auto* record = m_open.back().value.get<Record>()) {
            (*record)[m_open.back().nextKey] = std::move(value);
            return record->members().size() <= Record::maxMembers;
        } else {
            m_open.back().value.get<ValueList>()->push_back(std::move(value));
        }
        return true;
    }

    bool open(Value&& container)
    {
        m_open.push_back({std::move(container)});
        // The 32nd open container passes; the 33rd stops the parse.
        return m_open.size() <= maxDepth;
    }

    bool close()
    {
        // Popped before put runs, so that the top of the stack is the parent, or the stack is
        // empty for the root.
        Value finished = std::move(m_open.back().value);
        m_open.pop_back();
        return put(std::move(finished));
    }

    std::vector<Container> m_open;
};

} // namespace

Result<Value> leadingJsonValue(std::string_view text)
{
    ValueBuilder builder;
    // Without strict, parsing ends after the first complete value, and text behind it is no error.
    if (!Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/false))
        return Error{"Error while decoding JSON! " + builder.problem};
    return std::move(builder.result);
}

} // namespace nautelo
