#pragma once

#include "screens/ScreenContext.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// One of the numbered screens: made on entry, destroyed on leaving. Its view gets it as `screen`.
class Screen : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AppScreen) // Qt Quick has a "Screen" of its own.
    QML_UNCREATABLE("Made by the navigator")

public:
    /// What entering a screen does to the Back key, from then on.
    enum class BackKey { GoesHome, LeftToPlatform, Unchanged };

    explicit Screen(const ScreenContext& context);

    virtual BackKey backKey() const { return BackKey::GoesHome; }
    /// Lets an open overlay have the Back key first.
    virtual bool takeBackKey() { return false; }

    Q_INVOKABLE void goBackHome();

protected:
    const ScreenContext& m_context;
};

} // namespace nautelo
