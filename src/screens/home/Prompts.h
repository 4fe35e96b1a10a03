#pragma once

#include "screens/ScreenContext.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// What home asks of the user: the tutorial and its question, the notice of the swipe, and the
/// requests to rate and to share the app.
class Prompts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool asksTutorial MEMBER m_asksTutorial NOTIFY changed)
    /// The tip on show, from 1 to 4, or 0.
    Q_PROPERTY(int tutorialTip MEMBER m_tutorialTip NOTIFY changed)
    Q_PROPERTY(bool showsNewFunction MEMBER m_showsNewFunction NOTIFY changed)
    Q_PROPERTY(bool asksRating MEMBER m_asksRating NOTIFY changed)
    Q_PROPERTY(bool asksSharing MEMBER m_asksSharing NOTIFY changed)
    Q_PROPERTY(bool hasStorePage READ hasStorePage CONSTANT)
    Q_PROPERTY(bool hasSharePage READ hasSharePage CONSTANT)

public:
    explicit Prompts(const ScreenContext& context);

    bool hasStorePage() const { return !m_context.endpoints.storePage().empty(); }
    bool hasSharePage() const { return !m_context.endpoints.sharePage().empty(); }

    Q_INVOKABLE void seeTuto();
    Q_INVOKABLE void noTuto();
    Q_INVOKABLE void nextTip();
    Q_INVOKABLE void closeNewFunction();
    Q_INVOKABLE void goPlayStore();
    Q_INVOKABLE void closeEvaluate();
    Q_INVOKABLE void goFacebook2();
    Q_INVOKABLE void closeShare();

signals:
    void changed();

private:
    void answerTutorialQuestion();
    void check_newFunction();

    const ScreenContext& m_context;
    bool m_asksTutorial;
    bool m_asksRating;
    bool m_asksSharing;
    int m_tutorialTip = 0;
    bool m_showsNewFunction = false;
};

} // namespace nautelo
