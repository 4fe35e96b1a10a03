/*
 * Turns the lines of one page into blocks, controls and settings. take chooses by the first word:
 * text and control markers add to a block, other "@" words change the page, and the rest is prose.
 * blockOf joins neighbouring lines of a kind, and m_blockOpen tells whether the last block may
 * still grow. While that flag is set, the page must have at least one block.
 */
#include "guides/PageWriter.h"

#include "guides/GuideLine.h"

#include <algorithm>
#include <array>
#include <utility>

namespace nautelo {
namespace {

using enum GuideBlock::Kind;

struct Marker {
    std::string_view word;
    GuideBlock::Kind kind;
    /// 0 for any number.
    std::size_t mostFields;
};

constexpr std::array<Marker, 11> textMarkers{{
    {"#", Heading, 1},
    {"-", Bullets, 1},
    {"+", Steps, 1},
    {"|", Table, 0},
    {":", Facts, 2},
    {">", Note, 1},
    {"!", Warning, 1},
    {"~", SmallPrint, 1},
    {"@figure", Figures, 2},
    {"@scope", Scope, 1},
    {"@picture", Picture, 3},
}};

constexpr std::array<Marker, 3> controlMarkers{{
    {"@link", Links, 0},
    {"@row", Rows, 0},
    {"@tile", Tiles, 0},
}};

} // namespace

PageWriter::PageWriter(GuidePage& page, const Guide& common)
    : m_page(page)
    , m_common(common)
{
}

Status PageWriter::take(std::string_view marker, std::string_view rest)
{
    // Both tables are searched before the general "@" case, which would refuse words such as
    // "@figure" and "@row".
    if (const auto text = std::ranges::find(textMarkers, marker, &Marker::word);
        text != textMarkers.end()) {
        auto fields = fieldsOf(rest);
        if (text->mostFields != 0 && fields.size() > text->mostFields)
            return Error{"too many fields"};
        // Pads the line to its full number of fields, so ": Size" gives "Size" and an empty text.
        // Table rows keep their own count.
        fields.resize(std::max(fields.size(), text->mostFields));
        return addLine(text->kind, std::move(fields));
    }
    if (const auto control = std::ranges::find(controlMarkers, marker, &Marker::word);
        control != controlMarkers.end())
        return addControl(control->kind, rest);
    if (marker == "@foot")
        return addFootButton(rest);
    if (marker == "@include")
        return include(rest);
    if (marker.starts_with('@'))
        return set(marker, fieldsOf(rest));

    // A marker counts only as a word of its own, so "-5 degrees" is prose and gets its first word
    // back here.
    if (marker.empty())
        m_blockOpen = false;
    else
        addProse(std::string(marker) + (rest.empty() ? "" : " ") + std::string(rest));
    return Done{};
}

Status PageWriter::addLine(GuideBlock::Kind kind, std::vector<std::string> fields)
{
    if (kind == Picture)
        m_blockOpen = false;
    auto& lines = blockOf(kind).lines;
    // Only table rows can differ in length, as the other kinds were padded. The first row sets the
    // number of cells.
    if (!lines.empty() && lines.front().size() != fields.size())
        return Error{"the row has not as many cells as its heading"};
    lines.push_back(std::move(fields));
    // Closing at once makes prose below start a paragraph instead of running on, and gives a
    // second heading its own block.
    if (kind == Heading || kind == Scope || kind == Picture)
        m_blockOpen = false;
    return Done{};
}

Status PageWriter::addControl(GuideBlock::Kind kind, std::string_view text)
{
    auto control = readControl(text);
    if (!control)
        return control.error();
    // The fifth field of a tile is its English caption, not a detail.
    if (kind == Tiles)
        control->englishCaption = std::exchange(control->detail, {});
    blockOf(kind).controls.push_back(std::move(*control));
    return Done{};
}

Status PageWriter::addFootButton(std::string_view text)
{
    // "@foot" alone adds a blank button that leads nowhere.
    auto control = text.empty() ? GuideControl{} : readControl(text);
    if (!control)
        return control.error();
    m_page.foot.push_back(std::move(*control));
    return Done{};
}

Status PageWriter::include(std::string_view passage)
{
    const auto found = m_common.pages.find(passage);
    if (found == m_common.pages.end())
        return Error{"no common passage is named " + std::string(passage)};
    // Only blocks and foot buttons are copied; the passage's title and settings stay behind.
    std::ranges::copy(found->second.blocks, std::back_inserter(m_page.blocks));
    std::ranges::copy(found->second.foot, std::back_inserter(m_page.foot));
    // Otherwise the next line could run on into the copied block.
    m_blockOpen = false;
    return Done{};
}

Status PageWriter::set(std::string_view marker, std::vector<std::string> fields)
{
    fields.resize(2);
    if (marker == "@menu") {
        m_page.isMenu = true;
    } else if (marker == "@title") {
        m_page.titleName = fields[0];
        m_page.englishTitle = fields[1];
    } else if (marker == "@bubble") {
        m_page.bubbleName = fields[0];
    } else if (marker == "@thumb" && !fields[0].empty() && !fields[1].empty()) {
        m_page.thumbPanelName = fields[0];
        m_page.windowName = fields[1];
        // Everything written above "@thumb" is pinned, and the lines below it fill the blocks
        // anew.
        m_page.pinned = std::exchange(m_page.blocks, {});
    } else {
        return Error{"cannot read " + std::string(marker)};
    }
    // After "@thumb" there is no last block, so an open flag would make addProse and blockOf reach
    // into an empty list.
    m_blockOpen = false;
    return Done{};
}

/// Prose goes on with the line above it, or starts a paragraph.
void PageWriter::addProse(std::string text)
{
    // Joins the last field of the last line: "- a" followed by "b" reads "a b". A block of
    // controls has no lines, so prose after it starts a paragraph.
    if (m_blockOpen && !m_page.blocks.back().lines.empty())
        m_page.blocks.back().lines.back().back() += ' ' + text;
    else
        blockOf(Paragraph).lines.push_back({std::move(text)});
}

GuideBlock& PageWriter::blockOf(GuideBlock::Kind kind)
{
    // The flag is tested first, because back() needs a block to exist.
    if (!m_blockOpen || m_page.blocks.back().kind != kind)
        m_page.blocks.emplace_back().kind = kind;
    m_blockOpen = true;
    return m_page.blocks.back();
}

} // namespace nautelo
