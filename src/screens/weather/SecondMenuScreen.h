#pragma once

#include "screens/Screen.h"

namespace nautelo {

/// The second menu, which credits the app's sources and returns to the screen that opened it.
class SecondMenuScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")

public:
    using Screen::Screen;

    BackKey backKey() const override { return BackKey::Unchanged; }

    Q_INVOKABLE void closeMenu2() { m_context.navigator.goTo(m_context.shared.frameNumber); }
};

} // namespace nautelo
