/*
 * Writes a tree of values as XML and reads it back. marshal recurses through records and lists,
 * naming the element of each container after its class, "Object" or "Array", and leaves plain
 * values as text. unmarshal reverses this: make builds the owner from the element's name, slotFor
 * finds the place that a child fills, and primitive or a deeper unmarshal supplies the content.
 * The first error ends the whole read. Gaps are counted across all lists of a document, so fromXML
 * takes a new converter for each call.
 */
#include "engine/XMLSerializer.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <pugixml.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace nautelo {
namespace {

// The outermost container has depth 0, so 65 nested ones are read and a 66th is refused. This
// bounds the recursion of unmarshal.
constexpr int maxDepth = 64;
/// How many list entries a whole document may leave unset.
constexpr std::size_t maxGaps = 10'000;

/// The tag of a flag, a number or a text; null for any other value.
const char* typeTag(const Value& value)
{
    if (const auto* number = value.get<double>()) {
        // 3.0 gives "int", while 2.5 and 3e9 give "Number". So does NaN, which never equals
        // itself.
        const bool whole =
            *number == std::trunc(*number) && *number >= INT_MIN && *number <= INT_MAX;
        return whole ? "int" : "Number";
    }
    // Tests which kind is held, not the flag itself, so false is tagged too.
    if (value.get<bool>())
        return "Boolean";
    return value.get<std::string>() ? "String" : nullptr;
}

Result<Value> primitive(std::string_view tag, std::string_view text)
{
    if (tag == "String")
        return Value(std::string(text));
    if (tag == "Boolean")
        return Value(text == "true");
    // Both tags read alike, so a class member whose default 0 yields "int" still takes 2.5. Text
    // that is no number becomes NaN instead of an error.
    if (tag == "int" || tag == "Number")
        return Value(parseNumber(text).value_or(NAN));
    return Error{"unknown type tag"};
}

/// Adds the children of one element.
struct XMLWriter {
    pugi::xml_node addProperty(const std::string& name) { return xml.append_child(name.c_str()); }

    pugi::xml_node addElement(const std::string& key, const char* type)
    {
        auto element = xml.append_child("element");
        element.append_attribute("key") = key.c_str();
        if (type)
            element.append_attribute("type") = type;
        return element;
    }

    pugi::xml_node xml;
};

/// Walks a value into elements, or one document's elements into a value.
class ReflectionConverter {
public:
    explicit ReflectionConverter(const TypeRegistry& types)
        : m_types(types)
    {
    }

    static void marshal(const Value& value, pugi::xml_node parent);
    Result<Value> unmarshal(pugi::xml_node element, int depth = 0);

private:
    Result<Value> make(std::string_view typeName) const;
    /// The place in `owner` that a child element fills; null for a member that it does not have.
    Result<Value*> slotFor(pugi::xml_node child, Value& owner);

    const TypeRegistry& m_types;
    std::size_t m_gaps = 0;
};

void ReflectionConverter::marshal(const Value& value, pugi::xml_node parent)
{
    if (const auto* record = value.get<Record>()) {
        const ModelClass* type = record->modelClass();
        // Members of a class are written without a type, since unmarshal takes it from the class's
        // defaults. Those of a plain record have to carry it.
        XMLWriter writer{parent.append_child(type ? type->name.c_str() : "Object")};
        for (const auto& [name, member] : record->members()) {
            if (!member.isNull())
                marshal(member,
                        type ? writer.addProperty(name) : writer.addElement(name, typeTag(member)));
        }
    } else if (const auto* list = value.get<ValueList>()) {
        XMLWriter writer{parent.append_child("Array")};
        for (std::size_t index = 0; index < list->size(); ++index) {
            // The key keeps the position when nulls are skipped: 5, null, 7 is written with the
            // keys 0 and 2.
            if (const Value& entry = (*list)[index]; !entry.isNull())
                marshal(entry, writer.addElement(std::to_string(index), typeTag(entry)));
        }
    } else if (const std::string text(trimmed(value.text())); !text.empty()) {
        parent.text() = text.c_str();
    }
}

Result<Value> ReflectionConverter::unmarshal(pugi::xml_node element, int depth)
{
    if (depth > maxDepth)
        return Error{"nested too deeply"};
    auto owner = make(element.name());
    for (auto child = element.first_child(); owner && child; child = child.next_sibling()) {
        // The slot points into owner. A nested unmarshal fills a value of its own and leaves owner
        // alone, so the pointer still holds at the assignment below.
        const auto slot = slotFor(child, *owner);
        if (!slot)
            return slot.error();
        // A member that the class does not have is skipped, and the rest of the document is still
        // read.
        if (!*slot)
            continue;
        // An entry names its kind; a class member has that of its default value.
        const bool isEntry = child.name() == std::string_view("element");
        const char* tag = isEntry ? child.attribute("type").value() : typeTag(**slot);
        auto value = tag && *tag ? primitive(tag, child.child_value())
                                 : unmarshal(child.first_child(), depth + 1);
        if (!value)
            return value;
        **slot = std::move(*value);
    }
    return owner;
}

Result<Value> ReflectionConverter::make(std::string_view typeName) const
{
    if (typeName == "Array")
        return Value(ValueList());
    if (typeName == "Object")
        return Value(Record());
    // "Array" and "Object" are settled above and so win over a class of the same name. The search
    // follows the registry's pointers, which must not be null.
    const auto type = std::ranges::find(m_types, typeName, &ModelClass::name);
    if (type == m_types.end())
        return Error{"unknown type"};
    return Value(Record(**type));
}

Result<Value*> ReflectionConverter::slotFor(pugi::xml_node child, Value& owner)
{
    const std::string_view name = child.name();
    const std::string_view key = child.attribute("key").value();
    auto* record = owner.get<Record>();
    if (record && record->modelClass())
        return record->find(name) ? &(*record)[name] : nullptr;
    if (name != "element")
        return nullptr;
    if (record) {
        // At the limit a key already present may still be set again, as that adds no member.
        if (record->members().size() >= Record::maxMembers && !record->find(key))
            return Error{"too many members"};
        return &(*record)[key];
    }

    auto& list = *owner.get<ValueList>();
    const int index = parseInteger(key).value_or(-1);
    // Index 7 in a list of 3 adds 4, for the places 3 to 6; filling them later gives nothing back.
    // The test comes before the resize, so that a short document with a huge index cannot claim
    // memory, nor index + 1 overflow.
    m_gaps += std::max<std::ptrdiff_t>(0, index - std::ssize(list));
    if (index < 0 || m_gaps > maxGaps)
        return Error{"list index out of range"};
    if (index >= std::ssize(list))
        list.resize(index + 1);
    return &list[index];
}

struct TextSink final : pugi::xml_writer {
    void write(const void* bytes, std::size_t size) override
    {
        // print may deliver the text in several pieces, so each is appended.
        text.append(static_cast<const char*>(bytes), size);
    }

    std::string text;
};

} // namespace

XMLSerializer::XMLSerializer(TypeRegistry types)
    : m_types(std::move(types))
{
}

std::string XMLSerializer::toXML(const Value& value) const
{
    pugi::xml_document document;
    ReflectionConverter::marshal(value, document);
    TextSink sink;
    document.print(sink, "  ");
    if (sink.text.ends_with('\n'))
        sink.text.pop_back();
    // A member of a local object is not moved implicitly on return; without std::move the text
    // would be copied.
    return std::move(sink.text);
}

Result<Value> XMLSerializer::fromXML(std::string_view document) const
{
    pugi::xml_document tree;
    const auto parsed =
        tree.load_buffer(document.data(), document.size(),
                         pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
    if (!parsed)
        return Error{parsed.description()};
    return ReflectionConverter(m_types).unmarshal(tree.document_element());
}

} // namespace nautelo
