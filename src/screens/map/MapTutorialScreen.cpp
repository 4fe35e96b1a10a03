/*
 * Turns the tutorial's pages on a repeating timer and opens the map at the last page, or earlier
 * through goTo25.
 */
#include "screens/map/MapTutorialScreen.h"

#include "screens/QtText.h"

namespace nautelo {

MapTutorialScreen::MapTutorialScreen(const ScreenContext& context)
    : Screen(context)
    , m_animation(context.platform.clock.every(pageDuration, [this] { nextPage(); }))
{
}

QUrl MapTutorialScreen::picture() const
{
    return qt(m_context.platform.package.url("assets/coastline/noumea.svg"));
}

void MapTutorialScreen::nextPage()
{
    ++m_page;
    emit changed();
    if (m_page == lastPage())
        goTo25();
}

void MapTutorialScreen::goTo25()
{
    // Stopped first, so that no later tick counts past the last page.
    m_animation.reset();
    m_context.settings.set(key::AlreadyPlayedMap, true);
    m_context.navigator.goTo(ScreenId::Map);
}

} // namespace nautelo
