#pragma once

#include "screens/ScreenId.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace nautelo {

class Screen;

/// Shows one numbered screen at a time.
class Navigator : public QObject {
    Q_OBJECT

public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    Navigator();
    ~Navigator() override;

    /// `view` is the QML file that draws the screen, such as "home/HomeView".
    void add(ScreenId id, QString view, Factory factory);

    /// Enters the first screen at once.
    void start(ScreenId id);
    /// Changes screen as soon as the event being handled is over, so that a screen may call this
    /// from a handler or from its constructor. Going to the screen shown does nothing.
    void goTo(ScreenId id);
    /// Destroys the screen shown.
    void stop();

    ScreenId current() const { return m_current; }
    /// The views of the screens added, each once.
    QStringList views() const;

    /// The Back key. Returns false when it is left to the platform.
    bool checkKeypress();

signals:
    /// The screen is about to be destroyed: its view must go first.
    void leaving();
    void entered(nautelo::Screen* screen, const QString& view);

private:
    struct Entry {
        QString view;
        Factory factory;
    };

    void enterNext();

    std::map<ScreenId, Entry> m_entries;
    ScreenId m_current = ScreenId::Splash;
    std::optional<ScreenId> m_next;
    std::unique_ptr<Screen> m_screen;
    bool m_backGoesHome = false;
};

} // namespace nautelo
