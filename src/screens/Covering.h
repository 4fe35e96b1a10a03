#pragma once

#include <QQuickItem>

namespace nautelo {

/// Tells what is out of the user's reach, for the kinds of input that pass through a panel.
class Covering : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    /// Whether a visible item whose `blocks` is true, such as a dialog, lies over this one.
    Q_INVOKABLE static bool isCovered(QQuickItem* item);
};

} // namespace nautelo
