/*
 * Owns the parts of the home screen as plain members and hands them to QML as constant pointers.
 * The parts stay the same for the screen's whole life, while their own properties change and
 * notify. The screen itself adds the clock text, the language at entry and the handling of the
 * back key.
 */
#pragma once

#include "screens/PermissionRequests.h"
#include "screens/Screen.h"
#include "screens/charts/ChartPanels.h"
#include "screens/home/HomeMenu.h"
#include "screens/home/MonthPicker.h"
#include "screens/home/MoonViewer.h"
#include "screens/home/Pickers.h"
#include "screens/home/Prompts.h"
#include "screens/home/TideBoard.h"
#include "screens/weather/OnlineExtras.h"

namespace nautelo {

/// The tide board and the panels around it. This class only joins them and keeps the clock.
class HomeScreen : public nautelo::Screen {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the navigator")
    Q_PROPERTY(nautelo::Pickers* pickers READ pickers CONSTANT)
    Q_PROPERTY(nautelo::TideBoard* board READ board CONSTANT)
    Q_PROPERTY(nautelo::ChartPanels* charts READ charts CONSTANT)
    Q_PROPERTY(nautelo::MonthPicker* monthPicker READ monthPicker CONSTANT)
    Q_PROPERTY(nautelo::MoonViewer* moonViewer READ moonViewer CONSTANT)
    Q_PROPERTY(nautelo::HomeMenu* menu READ menu CONSTANT)
    Q_PROPERTY(nautelo::Prompts* prompts READ prompts CONSTANT)
    Q_PROPERTY(nautelo::OnlineExtras* online READ online CONSTANT)
    Q_PROPERTY(QString clockText MEMBER m_clockText NOTIFY clockChanged)
    /// The language at entry. Only the captions follow the menu's switch at once.
    Q_PROPERTY(bool enteredInEnglish MEMBER m_enteredInEnglish CONSTANT)

public:
    HomeScreen(const ScreenContext& context, PermissionRequests& permissions, TideTables& tables,
               OnlineExtras::Services& onlineServices, ChartProcessors& processors);

    BackKey backKey() const override { return BackKey::Unchanged; }
    // Returns true when the key closed the menu; otherwise passes on the answer of the charts.
    bool takeBackKey() override;

    // These getters point at members, so the pointers last as long as the screen and must not be
    // deleted.
    Pickers* pickers() { return &m_pickers; }
    TideBoard* board() { return &m_board; }
    ChartPanels* charts() { return &m_charts; }
    MonthPicker* monthPicker() { return &m_monthPicker; }
    MoonViewer* moonViewer() { return &m_moonViewer; }
    HomeMenu* menu() { return &m_menu; }
    Prompts* prompts() { return &m_prompts; }
    OnlineExtras* online() { return &m_online; }

signals:
    void clockChanged();

private:
    void Main();
    void updateHeure();

    // Members are built in this order. The pickers come first, so the starting city and day are
    // already in the settings and shared state when the other parts are built.
    Pickers m_pickers;
    TideBoard m_board;
    ChartPanels m_charts;
    MonthPicker m_monthPicker;
    MoonViewer m_moonViewer;
    HomeMenu m_menu;
    Prompts m_prompts;
    OnlineExtras m_online;
    QString m_clockText;
    // Set once by the constructor and never updated, as its CONSTANT property requires.
    bool m_enteredInEnglish;
    // Declared last, so it is destroyed first, while the clock text that its callback writes still
    // exists.
    Subscription m_clockTick;
};

} // namespace nautelo
