/*
 * Keeps a screen's context and returns to Home through the navigator, with a trace.
 */
#include "screens/Screen.h"

namespace nautelo {

Screen::Screen(const ScreenContext& context)
    : m_context(context)
{
}

void Screen::goBackHome()
{
    m_context.navigator.goTo(ScreenId::Home);
    m_context.platform.debug.trace("goBackHome");
}

} // namespace nautelo
