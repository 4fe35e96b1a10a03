#pragma once

#include <map>
#include <string>
#include <vector>

namespace nautelo {

/// Where a control of a guide leads.
struct GuideTarget {
    enum class Kind {
        Nowhere,
        Page,
        /// A page shown over the current one.
        Panel,
        ClosePanel,
        /// The page from which the current one was opened.
        List,
        Screen,
        SecondMenu,
        /// An address outside the app.
        Document,
    };

    Kind kind = Kind::Nowhere;
    /// A page's identifier, a screen's number or a document's name.
    std::string value;
    /// Set when the page belongs to another guide.
    std::string guide;
};

/// Something to tap on a page.
struct GuideControl {
    std::string name;
    GuideTarget target;
    /// An icon's name for a link or a foot button, a picture's for a row or a tile.
    std::string image;
    std::string caption;
    std::string detail;
    std::string englishCaption;
};

/// Consecutive lines of one kind.
struct GuideBlock {
    enum class Kind {
        Heading,
        Paragraph,
        Bullets,
        Steps,
        Table,
        Facts,
        Figures,
        Note,
        Warning,
        SmallPrint,
        Scope,
        Picture,
        Links,
        Rows,
        Tiles,
    };

    Kind kind = Kind::Paragraph;
    /// The fields of each line, for a block of text or a picture.
    std::vector<std::vector<std::string>> lines;
    std::vector<GuideControl> controls;
};

/// One page of a guide.
struct GuidePage {
    std::string title;
    std::string englishTitle;
    /// A page of choices, drawn on the sea-blue ground instead of paper.
    bool isMenu = false;
    /// What stays in place above a text that has a thumb.
    std::vector<GuideBlock> pinned;
    std::vector<GuideBlock> blocks;
    std::vector<GuideControl> foot;

    // The names of the page's parts. Only a text that has a thumb has a `thumbPanelName`.
    std::string titleName = "pageTitle";
    std::string bubbleName = "bubble";
    std::string windowName = "maskt";
    std::string thumbPanelName;
};

/// Every control of a page, which may be const.
template <typename Page>
auto controlsOf(Page& page)
{
    std::vector<decltype(page.foot.data())> controls;
    for (auto* blocks : {&page.pinned, &page.blocks}) {
        for (auto& block : *blocks) {
            for (auto& control : block.controls)
                controls.push_back(&control);
        }
    }
    for (auto& control : page.foot)
        controls.push_back(&control);
    return controls;
}

/// A set of pages, by identifier. It opens on "1".
struct Guide {
    /// The name of its page view.
    std::string name;
    std::map<std::string, GuidePage, std::less<>> pages;
};

} // namespace nautelo
