/*
 * Owns the one live screen and replaces it through enterNext(), at once from start() or queued
 * from goTo(). Both leave the target in m_next, so of several goTo() calls in one event the last
 * wins. An id must have been added before it is entered, or the lookup throws.
 */
#include "screens/Navigator.h"

#include "screens/Screen.h"

namespace nautelo {

// Defined here because the header only declares Screen, and the unique_ptr needs the whole type to
// destroy it.
Navigator::Navigator() = default;
Navigator::~Navigator() = default;

void Navigator::add(ScreenId id, QString view, Factory factory)
{
    m_entries[id] = {std::move(view), std::move(factory)};
}

QStringList Navigator::views() const
{
    QStringList views;
    for (const auto& [id, entry] : m_entries) {
        if (!views.contains(entry.view))
            views << entry.view;
    }
    return views;
}

void Navigator::start(ScreenId id)
{
    m_next = id;
    enterNext();
}

void Navigator::goTo(ScreenId id)
{
    m_next = id;
    QMetaObject::invokeMethod(this, &Navigator::enterNext, Qt::QueuedConnection);
}

void Navigator::stop()
{
    emit leaving();
    m_screen.reset();
    m_next.reset();
}

void Navigator::enterNext()
{
    // Taken out before stop(), which clears m_next. A later queued call then finds it empty and
    // does nothing.
    const auto next = std::exchange(m_next, std::nullopt);
    if (!next || (m_screen && next == m_current))
        return;

    stop();
    m_current = *next;
    const Entry& entry = m_entries.at(m_current);
    m_screen = entry.factory();
    // Unchanged keeps the rule of the screen before.
    if (const auto backKey = m_screen->backKey(); backKey != Screen::BackKey::Unchanged)
        m_backGoesHome = backKey == Screen::BackKey::GoesHome;

    // A screen that sends the user straight on is never drawn.
    if (m_next && m_next != m_current)
        enterNext();
    else
        emit entered(m_screen.get(), entry.view);
}

bool Navigator::checkKeypress()
{
    if (m_screen && m_screen->takeBackKey())
        return true;
    if (m_backGoesHome)
        goTo(ScreenId::Home);
    return m_backGoesHome;
}

} // namespace nautelo
