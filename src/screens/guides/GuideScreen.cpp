/*
 * Shows a guide's pages and turns taps on their controls into actions. `activate` finds the tapped
 * control's target, and `follow` either leaves for another screen, opens a document or has
 * `turnPage` move within the guide. `m_pages` holds the current page and panel, and the signals
 * tell the view which of them to read again.
 */
#include "screens/guides/GuideScreen.h"

#include "common/Numbers.h"
#include "screens/QtText.h"

namespace nautelo {
namespace {

using Target = GuideTarget::Kind;

std::optional<GuideTarget> targetOf(const GuidePage& page, const std::string& name)
{
    for (const GuideControl* control : controlsOf(page)) {
        if (control->name == name)
            return control->target;
    }
    return std::nullopt;
}

} // namespace

GuideScreen::GuideScreen(const ScreenContext& context, const char* guide)
    : Screen(context)
    , m_presenter(context)
    , m_pages(context.platform.package)
{
    // Opens the first page in the same way as a tap on a control would.
    turnPage({Target::Page, "1", guide});
}

QString GuideScreen::viewName() const
{
    return qt(m_pages.name());
}

QString GuideScreen::pageId() const
{
    return qt(m_pages.pageId());
}

QVariantList GuideScreen::shownPage() const
{
    // The flag is tested first, so after a failure the page is not dereferenced.
    return m_failed ? QVariantList{} : QVariantList{m_presenter.present(*m_pages.page())};
}

QVariantList GuideScreen::shownPanel() const
{
    const GuidePage* panel = m_pages.panel();
    return panel ? QVariantList{m_presenter.present(*panel)} : QVariantList{};
}

void GuideScreen::activate(const QString& name)
{
    // The panel comes first, so its control wins if the page has one of the same name. An unknown
    // name does nothing.
    for (const GuidePage* page : {m_pages.panel(), m_pages.page()}) {
        if (const auto target = page ? targetOf(*page, name.toStdString()) : std::nullopt)
            return follow(*target);
    }
}

void GuideScreen::fail(const Error& error)
{
    m_context.platform.debug.trace("Guide unreadable: " + error.message);
    m_failed = true;
    emit pageChanged();
}

void GuideScreen::follow(const GuideTarget& target)
{
    switch (target.kind) {
    case Target::Screen:
        // Checked before the cast, so that only numbers from 2 to `screenCount` become a screen.
        // Text that is no number counts as 0 and is ignored.
        if (const int number = parseInteger(target.value).value_or(0);
            number > 1 && number <= screenCount)
            m_context.navigator.goTo(static_cast<ScreenId>(number));
        return;
    case Target::SecondMenu:
        return seeMenu2();
    case Target::Document:
        m_context.platform.launcher.open(documentUrl(m_context.endpoints, target.value));
        return;
    default:
        return turnPage(target);
    }
}

void GuideScreen::turnPage(const GuideTarget& target)
{
    if (const auto status = m_pages.follow(target); !status)
        return fail(status.error());
    emit panelChanged();
    // Opening or closing a panel leaves the page alone, so the view need not build it anew.
    if (target.kind != Target::Panel && target.kind != Target::ClosePanel)
        emit pageChanged();
}

void GuideScreen::seeMenu2()
{
    // Noted before leaving, while `current` still names this screen.
    m_context.shared.frameNumber = m_context.navigator.current();
    m_context.navigator.goTo(ScreenId::SecondMenu);
}

} // namespace nautelo
