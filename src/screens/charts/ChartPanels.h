#pragma once

#include "screens/ScreenContext.h"
#include "screens/charts/TidesChart.h"
#include "screens/charts/WindChart.h"
#include "tides/curve/TidesProcessor.h"
#include "wind/WindProcessor.h"

namespace nautelo {

/// The services behind the charts, which last for the whole run.
struct ChartProcessors {
    explicit ChartProcessors(const ScreenContext& context);

    TidesProcessor tides_processor;
    WindProcessor wind_processor;
};

/// The tide-curve and wind panels, one of which can take the place of home's tide board.
class ChartPanels : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of the home screen")
    Q_PROPERTY(bool isTidesChartVisible READ isTidesChartVisible NOTIFY changed)
    Q_PROPERTY(bool isWindChartVisible READ isWindChartVisible NOTIFY changed)
    Q_PROPERTY(bool isOpen READ isOpen NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(nautelo::ChartPanels::Content content MEMBER m_content NOTIFY changed)
    Q_PROPERTY(nautelo::DemoBase* chart READ chart NOTIFY changed)
    Q_PROPERTY(bool tideButtonAnswers READ hasTideCurve NOTIFY changed)
    Q_PROPERTY(bool windButtonAnswers MEMBER m_windButtonAnswers NOTIFY changed)
    Q_PROPERTY(bool offNoumeaTime READ offNoumeaTime NOTIFY changed)
    Q_PROPERTY(QString keptDay READ keptDay NOTIFY changed)
    Q_PROPERTY(QString keptTime READ keptTime NOTIFY changed)
    Q_PROPERTY(bool internetWindowShown MEMBER m_internetWindowShown NOTIFY changed)

public:
    enum Content { Nothing, Loading, Drawn, NoDataForDay, NoDataForPort, Failed };
    Q_ENUM(Content)

    static constexpr QRectF TIDES_CHART_BOUNDS{0, 0, 480, 450};
    static constexpr QRectF WIND_CHART_BOUNDS{0, 0, 400, 385};

    ChartPanels(const ScreenContext& context, ChartProcessors& processors);

    bool isTidesChartVisible() const { return m_tides_chart != nullptr; }
    bool isWindChartVisible() const { return m_wind_chart != nullptr; }
    bool isOpen() const { return chart() != nullptr; }
    QString title() const;
    DemoBase* chart() const;
    bool hasTideCurve() const;
    /// The wind is drawn in the device's time zone, which is not always that of the tides.
    bool offNoumeaTime() const;
    // When the week on show was downloaded, if it is one kept because the latest download failed;
    // empty otherwise.
    QString keptDay() const;
    QString keptTime() const;

    Q_INVOKABLE void swipe_for_maregramme(int offsetX);
    Q_INVOKABLE void show_maregramme();
    Q_INVOKABLE void show_windChart();
    /// Closes whichever panel is open.
    Q_INVOKABLE void close();
    Q_INVOKABLE void hide_internet_window();
    /// Closes the window or the panel, and tells whether there was one.
    bool takeBackKey();

    /// Shows the selected day, once the open panel has its week.
    void redraw();

signals:
    void changed();
    /// What home's title line is to read while no panel is open.
    void boardTitleChanged(const QString& title);

private:
    bool requireNetwork();
    void hide_maregramme();
    void hide_windChart();
    void request();
    void onRunEnded(const Processor& processor, bool complete);
    /// The day's place in the tide page's week, by the page's own dates; -1 when it has none.
    int indexOfTideDay(Date day) const;
    /// Today's place in the wind's week.
    int indexOfToday() const;
    // These tell whether the week holds that day.
    bool redrawTidesChart(std::size_t day);
    bool redrawWindChart(std::size_t day);
    void show(Content content);
    /// The device's time of `m_keptSince`.
    LocalTime keptAt() const;

    const ScreenContext& m_context;
    TidesProcessor& m_tides;
    WindProcessor& m_wind;
    /// The day from which the pickers count.
    Date m_today;
    std::unique_ptr<TidesChart> m_tides_chart;
    std::unique_ptr<WindChart> m_wind_chart;
    Content m_content = Nothing;
    std::optional<Instant> m_keptSince;
    bool m_windButtonAnswers = true;
    bool m_internetWindowShown = false;
    std::vector<Subscription> m_runEndings;
};

} // namespace nautelo
