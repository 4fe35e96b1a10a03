/*
 * Counts pages on a timer for QML to draw, and ends at the last page or when goTo25 is invoked.
 */
#pragma once

#include "screens/Screen.h"

#include <QUrl>

namespace nautelo {

/// Plays the map's tutorial once, then opens the map.
class MapTutorialScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(int page MEMBER m_page NOTIFY changed)
    Q_PROPERTY(int lastPage READ lastPage CONSTANT)
    Q_PROPERTY(QUrl picture READ picture CONSTANT)

public:
    // Going from page 1 to page 100 takes 99 ticks, so the whole run lasts 19.8 seconds.
    static constexpr std::chrono::milliseconds pageDuration{200};

    explicit MapTutorialScreen(const ScreenContext& context);

    static int lastPage() { return 100; }
    QUrl picture() const;

    Q_INVOKABLE void goTo25();

signals:
    void changed();

private:
    void nextPage();

    int m_page = 1;
    Subscription m_animation;
};

} // namespace nautelo
