/*
 * Moves a reader through guides by following targets. follow sorts them by kind: pages go through
 * show, which loads another guide if the target names one, while panels only change an identifier.
 */
#include "guides/PageView.h"

#include "guides/GuideReader.h"

#include <utility>

namespace nautelo {

using enum GuideTarget::Kind;

PageView::PageView(const Folder& package)
    : m_package(package)
{
}

Status PageView::follow(const GuideTarget& target)
{
    switch (target.kind) {
    case Page:
        return show(target);
    case List:
        return show({Page, m_page_number, {}});
    case Panel:
    case ClosePanel:
        // A "close" target carries no value, so the same assignment empties the identifier.
        m_panelId = target.value;
        return Done{};
    default:
        return Error{"the target is not a page"};
    }
}

Status PageView::show(const GuideTarget& target)
{
    // Both branches check that the page exists before any member changes, which keeps the current
    // page on failure.
    if (!target.guide.empty()) {
        auto guide = loadGuide(m_package, target.guide);
        if (!guide)
            return guide.error();
        if (!guide->pages.contains(target.value))
            return Error{target.guide + " has no page " + target.value};
        m_guide = std::move(*guide);
    } else if (!find(target.value)) {
        return Error{"no page " + target.value};
    }
    // Going from page 1 to page 7 leaves "1" here for a later List target.
    m_page_number = std::exchange(m_pageId, target.value);
    m_panelId.clear();
    return Done{};
}

const GuidePage* PageView::find(const std::string& id) const
{
    const auto found = m_guide.pages.find(id);
    return found == m_guide.pages.end() ? nullptr : &found->second;
}

} // namespace nautelo
