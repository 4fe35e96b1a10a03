/*
 * Shows the bulletin text that the shared state already holds, passing it through textMarkupOnly()
 * at each read, and sends no request of its own.
 */
#pragma once

#include "common/Markup.h"
#include "screens/QtText.h"
#include "screens/Screen.h"

namespace nautelo {

/// The special marine bulletin that home has fetched.
class SpecialBulletinScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(QString text READ text CONSTANT)

public:
    using Screen::Screen;

    QString text() const { return qt(textMarkupOnly(m_context.shared.bmsString)); }

    Q_INVOKABLE void goBack() { m_context.navigator.goTo(ScreenId::Home); }
};

} // namespace nautelo
