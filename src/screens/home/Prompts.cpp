/*
 * Decides which prompts home shows and records the answers. The notice of the new function waits
 * until the tutorial question is answered and any tour is over.
 */
#include "screens/home/Prompts.h"

namespace nautelo {
namespace {

constexpr int tipCount = 4;
// Compared for equality with the count of openings, so each request comes up at that exact count
// and not after it.
constexpr double ratingLaunch = 20;
constexpr double sharingLaunch = 100;

} // namespace

Prompts::Prompts(const ScreenContext& context)
    : m_context(context)
    , m_asksTutorial(!context.settings.isTrue(key::tutoPlayed))
    , m_asksRating(context.shared.appOpenCounting == ratingLaunch)
    , m_asksSharing(context.shared.appOpenCounting == sharingLaunch)
{
    if (!m_asksTutorial)
        check_newFunction();
}

void Prompts::seeTuto()
{
    answerTutorialQuestion();
    nextTip();
}

void Prompts::noTuto()
{
    answerTutorialQuestion();
    check_newFunction();
    emit changed();
}

void Prompts::nextTip()
{
    // Starts from 0, so seeTuto() shows tip 1. After tip 4 the count reaches 5, goes back to 0 and
    // lets the notice appear.
    if (++m_tutorialTip > tipCount) {
        m_tutorialTip = 0;
        check_newFunction();
    }
    emit changed();
}

void Prompts::closeNewFunction()
{
    // Stored before the check, which hides the notice once the key is set.
    m_context.settings.set(key::newfunction_showed, true);
    check_newFunction();
    emit changed();
}

void Prompts::goPlayStore()
{
    closeEvaluate();
    m_context.platform.launcher.open(m_context.endpoints.storePage());
}

void Prompts::closeEvaluate()
{
    m_asksRating = false;
    emit changed();
}

void Prompts::goFacebook2()
{
    m_context.platform.launcher.open(m_context.endpoints.sharePage());
    closeShare();
}

void Prompts::closeShare()
{
    m_asksSharing = false;
    emit changed();
}

void Prompts::answerTutorialQuestion()
{
    m_asksTutorial = false;
    m_context.settings.set(key::tutoPlayed, true);
}

void Prompts::check_newFunction()
{
    m_showsNewFunction = !m_context.settings.isSet(key::newfunction_showed);
}

} // namespace nautelo
