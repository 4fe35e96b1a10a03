#pragma once

#include "screens/Navigator.h"

#include <QQuickView>

namespace nautelo {

/// The app's window: the stage, stretched to fill it, with the view of the screen shown.
class StageWindow : public QQuickView {
public:
    static constexpr QSize stageSize{480, 800};

    explicit StageWindow(Navigator& navigator);
    ~StageWindow() override;

    /// Loads these views in the background once the next frame is out, so that a screen's first
    /// opening only has to make its view. A view needed before it has loaded waits for it.
    void prepare(const QStringList& views);

protected:
    bool event(QEvent* event) override;

private:
    void showView(Screen* screen, const QString& view);
    void skipCoveredControls(bool forward);
    bool focusedControlWants(const QKeyEvent& key) const;

    Navigator& m_navigator;
    /// Kept so that the engine holds on to each view once it has loaded it.
    std::map<QString, std::unique_ptr<QQmlComponent>> m_components;
    std::unique_ptr<QObject> m_view;
    QMetaObject::Connection m_preparing;
};

} // namespace nautelo
