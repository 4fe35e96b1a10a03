#include "screens/Covering.h"

#include <algorithm>

namespace nautelo {
namespace {

/// An overlay may stand inside a loader, or inside anything else that fills the same parent.
bool covers(const QQuickItem& item)
{
    if (!item.isVisible())
        return false;
    if (item.property("blocks") == true)
        return true;
    return item.size() == item.parentItem()->size()
           && std::ranges::any_of(item.childItems(),
                                  [](const QQuickItem* child) { return covers(*child); });
}

} // namespace

bool Covering::isCovered(QQuickItem* item)
{
    QQuickItem* parent = item ? item->parentItem() : nullptr;
    if (!parent)
        return false;

    bool comesLater = false;
    for (const QQuickItem* sibling : parent->childItems()) {
        const bool above = sibling->z() == item->z() ? comesLater : sibling->z() > item->z();
        if (above && covers(*sibling))
            return true;
        comesLater = comesLater || sibling == item;
    }
    return isCovered(parent);
}

} // namespace nautelo
