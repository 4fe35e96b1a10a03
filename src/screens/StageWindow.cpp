#include "screens/StageWindow.h"

#include "screens/Covering.h"
#include "screens/Screen.h"

#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>

namespace nautelo {
namespace {

QUrl qmlFile(const QString& name)
{
    return QString("qrc:/qt/qml/Nautelo/%1.qml").arg(name);
}

// The control that has the keyboard may be the web engine's, whose items give no type information
// to check a call against: they are reached through the meta-object system only.

QQuickItem* nextInFocusChain(QQuickItem* control, bool forward)
{
    QQuickItem* next = nullptr;
    QMetaObject::invokeMethod(control, "nextItemInFocusChain", Q_RETURN_ARG(QQuickItem*, next),
                              Q_ARG(bool, forward));
    return next;
}

void focus(QQuickItem* control, Qt::FocusReason reason)
{
    QMetaObject::invokeMethod(control, "forceActiveFocus", Q_ARG(Qt::FocusReason, reason));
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

void StageWindow::prepare(const QStringList& views)
{
    disconnect(m_preparing);
    m_preparing = connect(
        this, &QQuickWindow::frameSwapped, this,
        [this, views] {
            disconnect(m_preparing);
            for (const QString& view : views) {
                auto& component = m_components[view];
                if (!component)
                    component = std::make_unique<QQmlComponent>(engine(), qmlFile(view),
                                                                QQmlComponent::Asynchronous);
            }
        },
        Qt::QueuedConnection);
}

void StageWindow::showView(Screen* screen, const QString& view)
{
    // A component made for the file that is loading in the background waits for that load.
    auto& component = m_components[view];
    if (!component || component->isLoading())
        component = std::make_unique<QQmlComponent>(engine(), qmlFile(view));

    m_view.reset(component->createWithInitialProperties(
        {{"parent", rootObject()->property("stage")}, {"screen", QVariant::fromValue(screen)}}));
    if (!m_view)
        qWarning().noquote() << component->errorString();
}

bool StageWindow::event(QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QQuickView::event(event);

    // A panel may have opened since the control took the keyboard.
    if (Covering::isCovered(activeFocusItem()))
        QQmlProperty::write(activeFocusItem(), "focus", false);

    const auto& key = *static_cast<QKeyEvent*>(event);
    const bool back = key.key() == Qt::Key_Back || key.key() == Qt::Key_Escape;
    if (back && !focusedControlWants(key) && m_navigator.checkKeypress())
        return true;

    const bool handled = QQuickView::event(event);
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        skipCoveredControls(key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier));
    return handled;
}

/// Qt's tab order runs through every visible control, whatever lies over it.
void StageWindow::skipCoveredControls(bool forward)
{
    QSet<QQuickItem*> passed;
    QQuickItem* control = activeFocusItem();
    for (; Covering::isCovered(control); control = nextInFocusChain(control, forward)) {
        if (passed.contains(control))
            return;
        passed.insert(control);
    }
    if (control && !passed.isEmpty())
        focus(control, forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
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
