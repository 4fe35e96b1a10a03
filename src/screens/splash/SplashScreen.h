#pragma once

#include "screens/Screen.h"
#include "screens/splash/StartupProbe.h"

namespace nautelo {

/// Plays the intro, then asks for the language on a first run, or goes home once the start-up
/// probe has answered.
class SplashScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(int introDuration READ introDuration CONSTANT)
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(bool choosingLanguage MEMBER m_choosingLanguage NOTIFY changed)

public:
    SplashScreen(const ScreenContext& context, StartupProbe& probe);

    BackKey backKey() const override { return BackKey::Unchanged; }
    /// In milliseconds: 95 frames of 10 ms.
    static int introDuration() { return 950; }

    Q_INVOKABLE void inFrench() { choose(Language::French); }
    Q_INVOKABLE void inEnglish() { choose(Language::English); }

signals:
    void changed();

private:
    void loading();
    void introFinish();
    void leaveWhenReady();
    void choose(Language language);

    const StartupProbe& m_probe;
    double m_progress = 0;
    bool m_introEnded = false;
    bool m_choosingLanguage = false;
    Subscription m_loadingTick;
    Subscription m_intro;
    Subscription m_probeAnswer;
};

} // namespace nautelo
