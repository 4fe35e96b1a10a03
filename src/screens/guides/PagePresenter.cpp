/*
 * Turns guide pages into nested QVariant maps and lists for QML. A page goes down through
 * overloads of present(), from page to blocks to controls, and each block's kind picks the QML
 * file and look that draw it. French text is typeset on the way, and pictures and documents are
 * resolved through the package and endpoints of the shared screen context. Nothing is cached, so
 * each call reads the current language and addresses.
 */
#include "screens/guides/PagePresenter.h"

#include "guides/Pictures.h"
#include "guides/Typography.h"
#include "screens/QtText.h"

#include <array>

namespace nautelo {
namespace {

using enum GuideBlock::Kind;

/// The QML file that draws a kind of block, and which of its looks to take.
std::pair<const char*, const char*> drawingOf(GuideBlock::Kind kind)
{
    // Related kinds share one QML file and differ only in look: Note and Warning both use
    // GuideNote. An empty look means that the file has a single one.
    switch (kind) {
    case Heading:
        return {"GuideText", "heading"};
    case Paragraph:
        return {"GuideText", "paragraph"};
    case SmallPrint:
        return {"GuideText", "smallPrint"};
    case Bullets:
        return {"GuideList", "bullets"};
    case Steps:
        return {"GuideList", "steps"};
    case Table:
        return {"GuideTable", "table"};
    case Facts:
        return {"GuideTable", "facts"};
    case Note:
        return {"GuideNote", "note"};
    case Warning:
        return {"GuideNote", "warning"};
    case Figures:
        return {"GuideFigures", ""};
    case Scope:
        return {"GuideScope", ""};
    case Picture:
        return {"GuidePicture", ""};
    case Links:
        return {"GuideLinks", ""};
    case Rows:
        return {"GuideRows", ""};
    case Tiles:
        return {"GuideTiles", ""};
    }
    // Reached only by a value that no case names; both names are then null pointers.
    return {};
}

QVariantList styledLines(const GuideBlock& block)
{
    QVariantList lines;
    for (const auto& fields : block.lines) {
        QStringList texts;
        for (const auto& field : fields)
            texts << qt(styled(field));
        // The wrapping keeps a line's fields together as one nested entry.
        lines << QVariant(texts);
    }
    return lines;
}

} // namespace

QStringList blockViews()
{
    QStringList views;
    // Counts from 0 up to Tiles, so a kind numbered after Tiles would be left out, and a new kind
    // also needs its case in drawingOf().
    for (int kind = 0; kind <= static_cast<int>(Tiles); ++kind) {
        const QString view =
            QString("guides/") + drawingOf(static_cast<GuideBlock::Kind>(kind)).first;
        // The fifteen kinds share ten files: Heading, Paragraph and SmallPrint add
        // "guides/GuideText" just once.
        if (!views.contains(view))
            views << view;
    }
    return views;
}

Url documentUrl(const Endpoints& endpoints, std::string_view document)
{
    // Pairs each name with a pointer to the getter, so only the matching address is fetched. The
    // array's size must follow the number of entries.
    constexpr std::array<std::pair<std::string_view, Url (Endpoints::*)() const>, 6> documents{{
        {"seePDF", &Endpoints::fishingCode},
        {"seePDFNord", &Endpoints::northFishingGuide},
        {"goTortuePdf", &Endpoints::turtleGuide},
        {"goOiseauxPdf", &Endpoints::birdsFlyer},
        {"goAppli", &Endpoints::fishAppStorePage},
        {"goPacific", &Endpoints::fishAppPublisher},
    }};
    for (const auto& [name, address] : documents) {
        if (name == document)
            return (endpoints.*address)();
    }
    return {};
}

PagePresenter::PagePresenter(const ScreenContext& context)
    : m_context(context)
{
}

QVariantMap PagePresenter::present(const GuidePage& page) const
{
    // The foot passes false, so its controls keep their bare image names, while pinned and blocks
    // go through the block overload, which decides by kind.
    return {{"title", inLanguage(page.title, page.englishTitle)},
            {"onPaper", !page.isMenu},
            {"pinned", present(page.pinned)},
            {"blocks", present(page.blocks)},
            {"foot", present(page.foot, false)},
            {"titleName", qt(page.titleName)},
            {"bubbleName", qt(page.bubbleName)},
            {"windowName", qt(page.windowName)},
            {"thumbPanelName", qt(page.thumbPanelName)}};
}

QString PagePresenter::pictureUrl(std::string_view picture) const
{
    return qt(m_context.platform.package.url(picturePath(picture)));
}

QVariantList PagePresenter::present(const std::vector<GuideBlock>& blocks) const
{
    QVariantList list;
    for (const GuideBlock& block : blocks)
        list << present(block);
    return list;
}

QVariantMap PagePresenter::present(const GuideBlock& block) const
{
    const auto [view, look] = drawingOf(block.kind);
    QVariantMap values{{"view", view},
                       {"look", look},
                       {"lines", styledLines(block)},
                       {"controls", present(block.controls, block.kind != Links)}};
    // Facts share GuideTable with Table but get no "shares" value, so that look can't count on
    // one.
    if (block.kind == Table) {
        const auto shares = columnShares(block.lines);
        values["shares"] = QVariantList(shares.begin(), shares.end());
    } else if (block.kind == Picture) {
        // The picture's name is the first field of the first line, so a Picture block must have at
        // least one line with one field.
        const std::string& picture = block.lines.front().front();
        const auto svg = m_context.platform.package.read(picturePath(picture));
        values["source"] = pictureUrl(picture);
        // The aspect is worked out from the SVG's own text; when the read yields nothing,
        // aspectRatio() gets an empty text.
        values["aspect"] = aspectRatio(svg ? *svg : "");
    }
    return values;
}

// With withPictures false, the image stays a plain name instead of becoming a package URL.
QVariantList PagePresenter::present(const std::vector<GuideControl>& controls,
                                    bool withPictures) const
{
    QVariantList list;
    for (const GuideControl& control : controls) {
        const bool leavesApp = control.target.kind == GuideTarget::Kind::Document;
        // Only document targets are looked up. One without an address keeps its name and caption,
        // but is disabled and has its detail replaced.
        const bool unset =
            leavesApp && documentUrl(m_context.endpoints, control.target.value).empty();
        list << QVariantMap{{"name", qt(control.name)},
                            {"image", withPictures ? pictureUrl(control.image) : qt(control.image)},
                            {"caption", inLanguage(control.caption, control.englishCaption)},
                            {"detail", unset ? "Lien indisponible" : qt(typeset(control.detail))},
                            {"leavesApp", leavesApp},
                            {"enabled", !unset}};
    }
    return list;
}

QString PagePresenter::inLanguage(const std::string& french, const std::string& english) const
{
    // A missing English text falls back to the French one, even when the app is in English. Only
    // the French goes through typeset().
    const bool translated = !english.empty() && language(m_context.settings) == Language::English;
    return qt(translated ? english : typeset(french));
}

} // namespace nautelo
