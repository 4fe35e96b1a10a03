#pragma once

#include "screens/ScreenContext.h"
#include "screens/controls/WebPage.h"

namespace nautelo {

/// The web page on which a position is chosen by hand.
class PositionPicker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the report")
    Q_PROPERTY(State state MEMBER m_state NOTIFY changed)
    Q_PROPERTY(nautelo::WebPage* page READ page CONSTANT)

public:
    enum class State { Closed, Loading, Shown, Failed };
    Q_ENUM(State)

    explicit PositionPicker(const ScreenContext& context);

    WebPage* page() { return &m_page; }

    /// Opens on that position. `height` is that of the page's map, in pixels.
    void open(const std::string& latitude, const std::string& longitude, int height);
    Q_INVOKABLE void closeMap();
    Q_INVOKABLE void add_latlng();

signals:
    void changed();
    void picked(const QString& latitude, const QString& longitude);
    /// The page gave something that is no position.
    void unreadable();

private:
    void onLoaded();
    void onFailed();
    void read(const std::string& elementId, WebPage::ScriptHandler done);
    void take(std::string_view latitude, std::string_view longitude);
    void setState(State state);

    const Endpoints& m_endpoints;
    WebPage m_page;
    State m_state = State::Closed;
    /// The packaged page, until it has been tried.
    Url m_fallback;
};

} // namespace nautelo
