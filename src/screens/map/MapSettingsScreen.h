#pragma once

#include "screens/Screen.h"

namespace nautelo {

/// Switches the sharing of the position on and off.
class MapSettingsScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(bool sharing READ sharing NOTIFY changed)

public:
    using Screen::Screen;

    bool sharing() const;

    Q_INVOKABLE void onDoNotSendGPSToggle();
    Q_INVOKABLE void goBackToMap();

signals:
    void changed();
};

} // namespace nautelo
