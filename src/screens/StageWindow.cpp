#include "screens/StageWindow.h"

#include "screens/Screen.h"

#include <QQmlEngine>
#include <QQuickItem>

namespace nautelo {
namespace {

QUrl qmlFile(const QString& name)
{
    return QString("qrc:/qt/qml/Nautelo/%1.qml").arg(name);
}

} // namespace

StageWindow::StageWindow(Navigator& navigator)
    : m_navigator(navigator)
{
    engine()->addImportPath("qrc:/qt/qml");
    setTitle("Nautelo");
    setResizeMode(SizeRootObjectToView);
    setSource(qmlFile("Stage"));
    resize(stageSize);

    connect(&navigator, &Navigator::leaving, this, [this] { m_view.reset(); });
    connect(&navigator, &Navigator::entered, this, &StageWindow::showView);
}

StageWindow::~StageWindow() = default;

void StageWindow::showView(Screen* screen, const QString& view)
{
    auto& component = m_components[view];
    if (!component)
        component = std::make_unique<QQmlComponent>(engine(), qmlFile(view));

    m_view.reset(component->createWithInitialProperties(
        {{"parent", rootObject()->property("stage")}, {"screen", QVariant::fromValue(screen)}}));
    if (!m_view)
        qWarning().noquote() << component->errorString();
}

bool StageWindow::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        const bool back = key.key() == Qt::Key_Back || key.key() == Qt::Key_Escape;
        if (back && !focusedControlWants(key) && m_navigator.checkKeypress())
            return true;
    }
    return QQuickView::event(event);
}

/// An open list claims the key in the way that controls keep a key from a shortcut.
bool StageWindow::focusedControlWants(const QKeyEvent& key) const
{
    QKeyEvent question(QEvent::ShortcutOverride, key.key(), key.modifiers());
    question.ignore();
    if (QQuickItem* control = activeFocusItem())
        QCoreApplication::sendEvent(control, &question);
    return question.isAccepted();
}

} // namespace nautelo
