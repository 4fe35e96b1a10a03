/*
 * Builds the parts of home and wires their signals together, so that the parts need not know each
 * other. A change of city or day starts in the pickers or the month picker and spreads to the
 * board, the charts and the online extras. Once all is connected, Main() fills the board.
 */
#include "screens/home/HomeScreen.h"

#include "screens/QtText.h"

namespace nautelo {

HomeScreen::HomeScreen(const ScreenContext& context, PermissionRequests& permissions,
                       TideTables& tables, OnlineExtras::Services& onlineServices,
                       ChartProcessors& processors)
    : Screen(context)
    , m_pickers(context)
    , m_board(context, tables)
    , m_charts(context, processors)
    , m_monthPicker(context)
    , m_moonViewer(context, tables)
    , m_menu(context)
    , m_prompts(context)
    , m_online(context, onlineServices)
    , m_enteredInEnglish(language(context.settings) == Language::English)
{
    permissions.checkPermissions();
    context.shared.wantMoreTiles = false;

    // Sets the text at once, as the first tick comes only later.
    updateHeure();
    m_clockTick = context.platform.clock.every(std::chrono::seconds(1), [this] { updateHeure(); });

    connect(&m_pickers, &Pickers::cityChanged, &m_board, &TideBoard::fill);
    // A day from the month picker emits dayChanged but not dayPicked, so it redraws the charts
    // without this fill; checkWithCalendar() serves the board instead.
    connect(&m_pickers, &Pickers::dayPicked, &m_board, &TideBoard::fill);
    connect(&m_pickers, &Pickers::cityChanged, &m_online, &OnlineExtras::followCity);
    connect(&m_online, &OnlineExtras::tideTimesChanged, &m_board, &TideBoard::Search_tides_in_xml);
    connect(&m_pickers, &Pickers::cityAboutToChange, &m_charts, &ChartPanels::close);
    connect(&m_pickers, &Pickers::cityChanged, &m_charts, &ChartPanels::changed);
    connect(&m_pickers, &Pickers::dayChanged, &m_charts, &ChartPanels::redraw);
    connect(&m_charts, &ChartPanels::boardTitleChanged, &m_board, &TideBoard::setTitle);
    // The pickers must store the new day in the shared state before the board checks it.
    connect(&m_monthPicker, &MonthPicker::calClicked, this, [this](Date day) {
        m_monthPicker.closeCalendar();
        m_pickers.selectCalendarDay(day);
        m_board.checkWithCalendar();
    });

    // There is nothing left to load, so home's first frame already has its figures.
    Main();
}

void HomeScreen::Main()
{
    // Started after the connections are made, so that new tide times reach the board.
    m_online.start();
    m_board.fill();
    applyBulletinFlagRule(m_context.settings, m_context.shared.appOpenCounting);
}

bool HomeScreen::takeBackKey()
{
    // An open menu takes the key first and closes entirely, even from its fishers' page. Otherwise
    // the charts decide.
    if (!m_menu.isOpen())
        return m_charts.takeBackKey();
    m_menu.hideMenu();
    return true;
}

void HomeScreen::updateHeure()
{
    const QString now = qt(clockText(m_context.platform.clock.local().time));
    // The exchange stores the new text and returns the old one, so a tick that leaves the text
    // unchanged emits nothing.
    if (std::exchange(m_clockText, now) != now)
        emit clockChanged();
}

} // namespace nautelo
