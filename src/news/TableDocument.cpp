#include "news/TableDocument.h"

#include <pugixml.hpp>

namespace nautelo {
namespace {

constexpr std::size_t firstLinesBytes = 4096;

/// Indenting takes room in proportion to the square of the depth, and a table has three levels.
struct DepthCheck final : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node&) override { return depth() < 8; }
};

struct TextWriter final : pugi::xml_writer {
    void write(const void* data, std::size_t size) override
    {
        text.append(static_cast<const char*>(data), size);
    }

    std::string text;
};

bool load(pugi::xml_document& document, std::string_view xml)
{
    // Embedding texts in their elements spares a node for each.
    return document.load_buffer(xml.data(), xml.size(),
                                pugi::parse_default | pugi::parse_trim_pcdata
                                    | pugi::parse_embed_pcdata);
}

Result<std::string> versionOf(const pugi::xml_document& document)
{
    const pugi::xml_node root = document.document_element();
    if (std::string_view(root.name()) != "data-set")
        return Error{"not a tide table"};
    return std::string(root.attribute("version").value());
}

} // namespace

Result<std::string> announcedTableVersion(std::string_view xml)
{
    pugi::xml_document document;
    load(document, xml.substr(0, firstLinesBytes)); // A parse that fails keeps what it has read.
    return versionOf(document);
}

Result<std::string> tableVersion(std::string_view xml)
{
    pugi::xml_document document;
    if (!load(document, xml))
        return Error{"not XML"};
    return versionOf(document);
}

Result<std::string> storedTableForm(std::string_view xml)
{
    pugi::xml_document document;
    if (!load(document, xml))
        return Error{"not XML"};
    if (DepthCheck check; !versionOf(document) || !document.traverse(check))
        return Error{"not a tide table"};

    TextWriter writer;
    writer.text.reserve(xml.size());
    document.document_element().print(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    if (writer.text.ends_with('\n'))
        writer.text.pop_back();
    return std::move(writer.text);
}

} // namespace nautelo
