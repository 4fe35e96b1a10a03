#pragma once

#include "common/Result.h"
#include "guides/Guide.h"
#include "platform/Files.h"

namespace nautelo {

/// Where a reader stands in a guide: the page shown, the panel over it, and the way back.
class PageView {
public:
    explicit PageView(const Folder& package);

    /// Follows a target that stays in the guides. On failure the page shown stays.
    Status follow(const GuideTarget& target);

    const std::string& name() const { return m_guide.name; }
    const std::string& pageId() const { return m_pageId; }
    /// Null until a guide has been opened.
    const GuidePage* page() const { return find(m_pageId); }
    /// Null while no panel is open.
    const GuidePage* panel() const { return find(m_panelId); }

private:
    Status show(const GuideTarget& target);
    const GuidePage* find(const std::string& id) const;

    const Folder& m_package;
    Guide m_guide;
    std::string m_pageId;
    std::string m_panelId;
    /// The page to which a species page returns.
    std::string m_page_number;
};

} // namespace nautelo
