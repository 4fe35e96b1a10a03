/*
 * Holds the state of the menu over home as two flags, and offers QML one call for each entry.
 * Calls that change the menu go through show(), while the jumps hand a screen id straight to the
 * navigator and leave the flags alone. Language and watch values are not stored but read from the
 * context on each access.
 */
#pragma once

#include "screens/ScreenContext.h"

#include <QObject>
#include <QtQmlIntegration/qqmlintegration.h>

namespace nautelo {

/// The menu over home, its fishers' page, and the jumps to the other screens.
class HomeMenu : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool open READ isOpen NOTIFY changed)
    Q_PROPERTY(bool fishersPage MEMBER m_fishersPage NOTIFY changed)
    Q_PROPERTY(bool english READ english NOTIFY changed)
    Q_PROPERTY(bool offersWatch READ offersWatch NOTIFY changed)
    Q_PROPERTY(bool hasWatchPage READ hasWatchPage NOTIFY changed)

public:
    // Keeps a reference to the context, which must outlive the menu.
    explicit HomeMenu(const ScreenContext& context);

    bool isOpen() const { return m_open; }
    // Read from the settings each time. goFrench() stores the language before it hides the menu,
    // so the signal from hiding makes QML read the new value.
    bool english() const { return language(m_context.settings) == Language::English; }
    bool offersWatch() const { return m_context.settings.isTrue(key::messagePubWatch_read); }
    // Uses the same address that goWatch() opens.
    bool hasWatchPage() const { return !watchPage().empty(); }

    Q_INVOKABLE void seeMenu() { show(true, false); }
    Q_INVOKABLE void hideMenu() { show(false, false); }
    Q_INVOKABLE void goPecheur() { show(true, true); }
    // Goes back from the fishers' page to the main menu, which stays open.
    Q_INVOKABLE void close2ndMenu() { show(true, false); }
    Q_INVOKABLE void goFrench();
    Q_INVOKABLE void goWatch();

    Q_INVOKABLE void goInformation() { jump(ScreenId::Profile); }
    Q_INVOKABLE void goToReserves() { jump(ScreenId::MapEntry); }
    Q_INVOKABLE void goToConsignesMer() { jump(ScreenId::SeaInstructions); }
    Q_INVOKABLE void goToCanaux() { jump(ScreenId::VhfChannels); }
    Q_INVOKABLE void dangerClicked() { jump(ScreenId::Distress); }
    Q_INVOKABLE void goToAcanthaster() { jump(ScreenId::Report); }
    Q_INVOKABLE void goToPoissons() { jump(ScreenId::FishGuide); }
    Q_INVOKABLE void goToEspeces() { jump(ScreenId::ProtectedSpecies); }
    Q_INVOKABLE void goToQuotas() { jump(ScreenId::FishingQuotas); }
    Q_INVOKABLE void goToCalendar() { jump(ScreenId::FishingCalendar); }
    Q_INVOKABLE void goToCalendarAn() { jump(ScreenId::YearlyCalendar); }
    Q_INVOKABLE void goToPro() { jump(ScreenId::ProfessionalRules); }
    Q_INVOKABLE void goToPriv() { jump(ScreenId::RecreationalRules); }
    Q_INVOKABLE void go30() { jump(ScreenId::WeatherTable); }

signals:
    void changed();

private:
    // Sets both flags before the single signal. No caller passes a closed menu with the fishers'
    // page, so that page implies an open menu.
    void show(bool open, bool fishersPage);
    /// The menu goes with the home screen.
    void jump(ScreenId screen) { m_context.navigator.goTo(screen); }
    Url watchPage() const;

    const ScreenContext& m_context;
    bool m_open = false;
    bool m_fishersPage = false;
};

} // namespace nautelo
