#pragma once

class QQuickItem;

namespace nautelo {

/// Whether an open Overlay, such as a dialog or the menu, lies over the item.
bool isCovered(const QQuickItem& item);

} // namespace nautelo
