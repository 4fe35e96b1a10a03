/*
 * Opens, fills and closes the tide and wind panels, one chart at a time. Opening one drops the
 * other, sets the content to Loading and asks that chart's processor for the selected port. The
 * processor's ending comes back through onRunEnded, which lets redraw pick the selected day from a
 * finished week and start the chart. City and day are read from the shared state at each use, so a
 * newly chosen day shows only after a call to redraw.
 */
#include "screens/charts/ChartPanels.h"

#include "engine/ArrayUtil.h"
#include "screens/QtText.h"
#include "tides/DayText.h"
#include "wind/WindUtils.h"

#include <algorithm>

namespace nautelo {

ChartProcessors::ChartProcessors(const ScreenContext& context)
    : tides_processor(context.platform, context.endpoints)
    , wind_processor(context.platform, context.endpoints, context.config.windModuleId)
{
}

// Today is fixed here, so panels that outlive midnight still count selectedDate from the day they
// were made.
ChartPanels::ChartPanels(const ScreenContext& context, ChartProcessors& processors)
    : m_context(context)
    , m_tides(processors.tides_processor)
    , m_wind(processors.wind_processor)
    , m_today(context.platform.clock.local().date)
{
    for (Processor* processor : std::initializer_list<Processor*>{&m_tides, &m_wind}) {
        m_runEndings.push_back(
            processor->DATA_COMPLETE_EVENT.subscribe([=, this] { onRunEnded(*processor, true); }));
        m_runEndings.push_back(
            processor->failed.subscribe([=, this] { onRunEnded(*processor, false); }));
    }
}

QString ChartPanels::title() const
{
    return m_tides_chart ? "Marégramme" : m_wind_chart ? "Vents" : "";
}

DemoBase* ChartPanels::chart() const
{
    return m_tides_chart ? static_cast<DemoBase*>(m_tides_chart.get()) : m_wind_chart.get();
}

bool ChartPanels::hasTideCurve() const
{
    return std::ranges::count(TidesProcessor::cities(), m_context.shared.selectedCityID) > 0;
}

bool ChartPanels::offNoumeaTime() const
{
    return m_wind_chart && m_content == Drawn
           && m_context.platform.clock.utcOffset() != noumeaUtcOffset;
}

QString ChartPanels::keptDay() const
{
    return m_keptSince ? qt(keyDate(keptAt().date)) : QString();
}

QString ChartPanels::keptTime() const
{
    return m_keptSince ? qt(clockText(keptAt().time)) : QString();
}

LocalTime ChartPanels::keptAt() const
{
    // The fallback instant is never shown: keptDay and keptTime come here only when m_keptSince is
    // set.
    return localTime(m_keptSince.value_or(Instant{}), m_context.platform.clock.utcOffset());
}

// A negative offset opens the tide curve, a positive one the wind, and zero does nothing.
void ChartPanels::swipe_for_maregramme(int offsetX)
{
    Store& settings = m_context.settings;
    if (offsetX < 0) {
        settings.set(key::screen_has_been_swiped, true);
        if (!hasTideCurve())
            m_context.platform.debug.trace("this city doesn't have maregramme");
        show_maregramme();
    } else if (offsetX > 0) {
        if (!settings.isSet(key::screen_has_been_swiped_vent)) {
            settings.set(key::screen_has_been_swiped_vent, true);
            // Needs no signal of its own, as show_windChart emits `changed` with or without a
            // network.
            m_windButtonAnswers = false;
        }
        show_windChart();
    }
}

bool ChartPanels::requireNetwork()
{
    if (m_context.shared.internetConnection)
        return true;
    m_internetWindowShown = true;
    emit boardTitleChanged({});
    emit changed();
    return false;
}

void ChartPanels::hide_internet_window()
{
    m_internetWindowShown = false;
    emit changed();
}

void ChartPanels::show_maregramme()
{
    // The city is tested first, so one without a curve does not bring up the network window.
    if (!hasTideCurve() || !requireNetwork())
        return;
    hide_windChart();
    if (!m_tides_chart)
        m_tides_chart = std::make_unique<TidesChart>(m_context.platform.clock);
    request();
}

void ChartPanels::show_windChart()
{
    if (!requireNetwork())
        return;
    hide_maregramme();
    if (!m_wind_chart)
        m_wind_chart = std::make_unique<WindChart>(m_context.platform.clock);
    request();
}

// Each keeps its chart alive until the view has heard that it is going.
void ChartPanels::hide_maregramme()
{
    // Moving the chart out first makes chart() null for it by the time `changed` is heard; with no
    // such chart open, nothing is emitted.
    if (const auto leaving = std::move(m_tides_chart))
        show(Nothing);
}

void ChartPanels::hide_windChart()
{
    if (const auto leaving = std::move(m_wind_chart))
        show(Nothing);
}

void ChartPanels::close()
{
    if (!isOpen())
        return;
    hide_maregramme();
    hide_windChart();
    emit boardTitleChanged(qt(m_context.settings.text(key::tideStatus)));
}

bool ChartPanels::takeBackKey()
{
    // Read before closing, which clears both. One press closes window and panel together.
    const bool taken = m_internetWindowShown || isOpen();
    hide_internet_window();
    close();
    return taken;
}

void ChartPanels::request()
{
    const std::string& port = m_context.shared.selectedCityID;
    // Set before the processor is asked, because onRunEnded drops an ending that finds any content
    // but Loading.
    show(Loading);
    if (m_tides_chart)
        return m_tides.processDataFor(port);
    if (const Value* spot = ArrayUtil::getFirstByProperty(m_wind.cities(), "name", port))
        return m_wind.processDataFor(*spot);
    m_context.platform.debug.trace("Wind processor : No data found for selected city!");
    show(NoDataForPort);
}

void ChartPanels::onRunEnded(const Processor& processor, bool complete)
{
    const bool awaited = &processor == &m_tides ? isTidesChartVisible() : isWindChartVisible();
    if (!awaited || m_content != Loading)
        return;
    // Ports are compared before success, so a failed run for an earlier port also leads to a new
    // request.
    if (processor.selectedPort() != m_context.shared.selectedCityID)
        return request(); // It was busy with an earlier port, and ignored this one.
    if (!complete)
        return show(Failed);
    // Assigned without show, since redraw returns early while the content is Loading; the show at
    // its end sends the signal.
    m_content = Drawn;
    m_keptSince = processor.keptSince();
    redraw();
}

void ChartPanels::redraw()
{
    constexpr int daysCharted = 7;
    if (m_content != Drawn && m_content != NoDataForDay)
        return;
    const int selected = m_context.shared.selectedDate;
    const int day =
        m_tides_chart ? indexOfTideDay(addDays(m_today, selected)) : indexOfToday() + selected;
    // A negative day must be turned away before the calls, which take it as unsigned. With today
    // at index 1 of the wind's week and selectedDate 2, index 3 is drawn.
    const bool held = day >= 0 && selected < daysCharted
                      && (m_tides_chart ? redrawTidesChart(day) : redrawWindChart(day));
    if (held)
        chart()->start();
    show(held ? Drawn : NoDataForDay);
}

int ChartPanels::indexOfTideDay(Date day) const
{
    // The page counts its days on its own clock, which need not be the device's.
    const TideWeek& week = m_tides.weekly_data();
    const auto found = std::ranges::find(
        week, std::optional(day), [](const DayData& entry) { return parseDayText(entry.date); });
    return found == week.end() ? -1 : static_cast<int>(found - week.begin());
}

int ChartPanels::indexOfToday() const
{
    // A forecast may begin with the last hours of the day before its download.
    const Value& days = m_wind.weekly_data().days;
    const Value* today =
        ArrayUtil::getFirstByProperty(days, "date", WindUtils::dateText(LocalTime{m_today}));
    // The subtraction relies on getFirstByProperty returning a pointer into this same list. When
    // today is not listed, the distance from the week's first day stands in.
    return today ? static_cast<int>(today - days.list().data())
                 : daysBetween(m_wind.firstDay(), m_today);
}

bool ChartPanels::redrawTidesChart(std::size_t day)
{
    const TideWeek& week = m_tides.weekly_data();
    // On false the chart keeps its former data, and redraw shows NoDataForDay instead.
    if (day >= week.size() || week[day].detailed.empty())
        return false;
    m_tides_chart->setData(week[day].detailed);
    m_tides_chart->setBounds(TIDES_CHART_BOUNDS);
    return true;
}

bool ChartPanels::redrawWindChart(std::size_t day)
{
    const WindWeek& week = m_wind.weekly_data();
    WindChart& chart = *m_wind_chart;
    chart.inKnots = true;
    chart.inCompassDirections = true;
    chart.lang = m_context.settings.isTrue(key::French) ? WindChart::LANG_FR : WindChart::LANG_ENG;
    chart.gmtOffset = week.spot["spotInfo"]["spotGmtOffset"].text();
    const ValueList& points = week.days.at(day)["detailed"].list();
    if (points.empty())
        return false;
    chart.setData(points);
    chart.setBounds(WIND_CHART_BOUNDS);
    return true;
}

void ChartPanels::show(Content content)
{
    // NoDataForDay still belongs to a loaded week, so another choice of day can bring back the
    // drawing with its kept date.
    if (content != Drawn && content != NoDataForDay)
        m_keptSince.reset(); // What shows now comes from no week.
    m_content = content;
    emit changed();
}

} // namespace nautelo
