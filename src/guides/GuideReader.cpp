/*
 * Builds a guide from its text, line by line. Reader opens a page at each "=" line and hands the
 * lines after it to that page's PageWriter, which fills the page in place. Once all pages exist,
 * resolved checks the links between them and completes controls without a caption. loadGuide reads
 * the common passages first, because pages copy from them while they are being read.
 */
#include "guides/GuideReader.h"

#include "common/Text.h"
#include "guides/GuideLine.h"
#include "guides/PageWriter.h"

#include <algorithm>
#include <optional>

namespace nautelo {
namespace {

/// A row or a tile that gives no caption shows the title and the picture of its page.
void borrowLook(GuideControl& control, const GuidePage& page)
{
    control.caption = page.title;
    const auto picture =
        std::ranges::find(page.blocks, GuideBlock::Kind::Picture, &GuideBlock::kind);
    if (picture != page.blocks.end()) {
        // The two fields exist even if the line gave only a name, because PageWriter pads a
        // picture's line to three.
        control.image = picture->lines.front()[0];
        control.detail = picture->lines.front()[1];
    }
}

Result<Guide> resolved(Guide guide)
{
    using enum GuideTarget::Kind;
    // This waits for the last line, so a control may lead to a page written further down. Passages
    // copied from the common guide were checked there and are checked again here, so their plain
    // page targets must exist in both guides.
    for (auto& [id, page] : guide.pages) {
        for (GuideControl* control : controlsOf(page)) {
            const GuideTarget& target = control->target;
            // A page of another guide cannot be looked up here; PageView checks it when the target
            // is followed.
            if ((target.kind != Page && target.kind != Panel) || !target.guide.empty())
                continue;
            const auto reached = guide.pages.find(target.value);
            if (reached == guide.pages.end())
                return Error{control->name + " leads to the missing page " + target.value};
            if (control->caption.empty())
                borrowLook(*control, reached->second);
        }
    }
    return guide;
}

/// Takes a guide's lines one by one.
class Reader {
public:
    explicit Reader(const Guide& common)
        : m_common(common)
    {
    }

    Status take(std::string_view line)
    {
        const auto marker = line.substr(0, line.find(' '));
        const auto rest = trimmed(line.substr(marker.size()));
        // A comment never reaches the page, so unlike an empty line it does not end a block.
        if (marker.starts_with(';'))
            return Done{};
        if (marker == "=")
            return startPage(fieldsOf(rest));
        // Inside a page even empty lines are passed on, since they end blocks. "@guide" counts
        // only before the first page.
        if (m_page)
            return m_page->take(marker, rest);
        if (marker == "@guide")
            guide.name = rest;
        else if (!line.empty())
            return Error{"text before the first page"};
        return Done{};
    }

    Guide guide;

private:
    Status startPage(const std::vector<std::string>& fields)
    {
        if (fields.size() != 2)
            return Error{"a page starts with its identifier and its title"};
        // A map keeps its elements in place as it grows, so the writer's reference to the page
        // stays valid.
        const auto [page, isNew] = guide.pages.try_emplace(fields[0]);
        if (!isNew)
            return Error{"a second page " + fields[0]};
        page->second.title = fields[1];
        m_page.emplace(page->second, m_common);
        return Done{};
    }

    const Guide& m_common;
    std::optional<PageWriter> m_page;
};

Result<Guide> readFile(const Folder& package, std::string_view name, const Guide& common)
{
    const auto path = "assets/guides/" + std::string(name) + ".txt";
    const auto text = package.read(path);
    auto guide = text ? readGuide(*text, common) : text.error();
    if (!guide)
        return Error{path + ": " + guide.error().message};
    return guide;
}

} // namespace

Result<Guide> readGuide(std::string_view text, const Guide& common)
{
    Reader reader(common);
    int number = 0;
    for (const auto line : split(text, "\n")) {
        ++number;
        if (const auto status = reader.take(trimmed(line)); !status)
            return Error{"line " + std::to_string(number) + ": " + status.error().message};
    }
    return resolved(std::move(reader.guide));
}

Result<Guide> loadGuide(const Folder& package, std::string_view name)
{
    const auto common = readFile(package, "common", {});
    return common ? readFile(package, name, *common) : common.error();
}

} // namespace nautelo
