/*
 * Goes home once the intro has ended, a language is set and the probe has answered. Intro and
 * answer may come in either order, so both call `leaveWhenReady`, and the later one passes its
 * test. On a first run `choose` goes home at once, without the probe.
 */
#include "screens/splash/SplashScreen.h"

namespace nautelo {

SplashScreen::SplashScreen(const ScreenContext& context, StartupProbe& probe)
    : Screen(context)
    , m_probe(probe)
{
    context.shared.appOpenCounting = countLaunch(context.settings);

    Clock& clock = context.platform.clock;
    m_loadingTick = clock.after({}, [this] { loading(); });
    m_intro = clock.after(Clock::Duration(introDuration()), [this] { introFinish(); });
    m_probeAnswer = probe.onAnswer([this] { leaveWhenReady(); });
}

/// All of the app's content is on the device, so loading ends at the first tick.
void SplashScreen::loading()
{
    m_progress = 1;
    emit changed();
}

void SplashScreen::introFinish()
{
    m_introEnded = true;
    // Only the key's presence counts: a stored false is a choice too.
    m_choosingLanguage = !m_context.settings.isSet(key::French);
    emit changed();
    leaveWhenReady();
}

void SplashScreen::leaveWhenReady()
{
    if (m_introEnded && !m_choosingLanguage && m_probe.hasAnswered())
        m_context.navigator.goTo(ScreenId::Home);
}

void SplashScreen::choose(Language language)
{
    setLanguage(m_context.settings, language);
    m_context.navigator.goTo(ScreenId::Home);
}

} // namespace nautelo
