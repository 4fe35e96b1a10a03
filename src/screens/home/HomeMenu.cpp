/*
 * Changes the menu's state and opens the watch page. Each change of state goes through show(),
 * which announces it with one signal.
 */
#include "screens/home/HomeMenu.h"

namespace nautelo {

HomeMenu::HomeMenu(const ScreenContext& context)
    : m_context(context)
{
}

void HomeMenu::goFrench()
{
    setLanguage(m_context.settings, Language::French);
    hideMenu();
}

void HomeMenu::goWatch()
{
    m_context.platform.launcher.open(watchPage());
}

void HomeMenu::show(bool open, bool fishersPage)
{
    m_open = open;
    m_fishersPage = fishersPage;
    emit changed();
}

Url HomeMenu::watchPage() const
{
    // Android takes the address from the endpoints, other platforms the one saved in the settings,
    // which may be empty.
    return m_context.config.isAndroid() ? m_context.endpoints.androidWatchPage()
                                        : m_context.settings.text(key::url_watch_saved);
}

} // namespace nautelo
