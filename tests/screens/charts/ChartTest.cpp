/*
 * Drives the tide and wind charts without a window: a test hands a chart its data and bounds,
 * calls start(), then reads back scales, labels and tooltips. Time comes from a manual clock
 * shared by both charts, so a tooltip's delay passes only when a test advances it. Small builders
 * make the input, and tooltipAt() joins pointing, waiting and reading into one step.
 */
#include "screens/charts/TidesChart.h"
#include "screens/charts/WindChart.h"
#include "support/ManualClock.h"
#include "tides/curve/TidesUtils.h"

#include <gmock/gmock.h>

#include <cmath>

namespace nautelo::test {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;

std::string texts(const QVariantList& labels)
{
    QStringList texts;
    for (const auto& label : labels)
        texts.append(label.toMap()["text"].toString());
    return texts.join('|').toStdString();
}

// The default 288 samples, five minutes apart, fill 24 hours. Sample 97 therefore stands at 485
// minutes, or 08:05.
TidePoints flatDay(double height, int points = 288)
{
    TidePoints day;
    for (int sample = 0; sample < points; ++sample)
        day.push_back({"", TidesUtils::minutes2hour(5 * sample), height});
    return day;
}

// Hour 0 is 13:00 UTC on 29 December 2024, which the chart shows as 00:00 local time, so hour 14
// reads 30/12/2024 14:00. Speeds are taken as Value so that a test can pass a number, a text such
// as "11.00", or nothing.
Value windPoint(int hour, Value speed, Value gust)
{
    return Record{{"timestamp", 1735477200 + hour * 3600},
                  {"windSpeed", std::move(speed)},
                  {"windGust", std::move(gust)},
                  {"windDirection", 112}};
}

struct Charts : testing::Test {
    // The 25 ms matter: 24 ms after pointing, the tooltip is still empty.
    std::string tooltipAt(DemoBase& chart, QPointF position, bool pressing = false)
    {
        chart.pointAt(position, pressing);
        clock.advance(25ms);
        return chart.tooltip().toStdString();
    }

    // Members are built in order of declaration, so the clock has to stand before the charts that
    // receive it.
    ManualClock clock;
    TidesChart tides{clock};
    WindChart wind{clock};
};

TEST_F(Charts, TheTideScaleIsTheFirstDaysUntilADayWouldRunOffThePanel)
{
    const auto show = [&](double height) {
        tides.setData(flatDay(height));
        tides.setBounds({0, 0, 480, 450});
        tides.start();
        return tides.heights();
    };
    // The maximum lies 0.1 above the day's height.
    EXPECT_EQ(show(1.3), (Scale{0.05, 1.3 + 0.1}));
    EXPECT_EQ(tides.plot(), QRectF(50, 112.5, 380, 300));
    EXPECT_EQ(texts(tides.yLabels()), "0.0 m|0.5 m|1.0 m|1.5 m");
    EXPECT_THAT(texts(tides.xLabels()), testing::StartsWith("00:00|02:00|"));

    // The same chart is reused, so the earlier 1.4 persists. A lower day does not shrink it, and
    // 1.7 exceeds it without changing it; only 1.9 brings a new maximum, 1.9 + 0.1.
    EXPECT_DOUBLE_EQ(show(0.8).max, 1.4);
    EXPECT_DOUBLE_EQ(show(1.7).max, 1.4);
    EXPECT_DOUBLE_EQ(show(1.9).max, 2.0);
}

TEST_F(Charts, ATideTooltipComesLateAndOnlyOverABar)
{
    auto day = flatDay(1.237);
    // Three kinds of gap: a NaN inside the day, a lone zero that counts as a real level, and two
    // zeros at the end that count as unknown and make up unknownWidth().
    day[100].tideHeight = NAN;
    day[200].tideHeight = day[286].tideHeight = day[287].tideHeight = 0;
    tides.setData(day);
    tides.setBounds({0, 0, 480, 450});
    tides.start();
    // The middle of a sample's bar, measured from the plot's left edge: each bar is 380 / 288,
    // about 1.32, wide.
    const auto x = [](int sample) { return (sample + 0.5) * 380 / 288; };

    tides.pointAt({x(97), 200}, false);
    clock.advance(24ms);
    EXPECT_EQ(tides.tooltip(), "");
    EXPECT_EQ(tooltipAt(tides, {x(97), 200}), "<b>08:05<br/>1.24m</b>");
    EXPECT_EQ(tides.tooltipAnchor(), QPointF(x(97), 52 - 10));
    EXPECT_EQ(tooltipAt(tides, {x(97), 40}), "");
    EXPECT_NE(tooltipAt(tides, {x(97), 40}, true), "") << "a finger is less exact";
    EXPECT_EQ(tooltipAt(tides, {x(100), 299}), "");
    EXPECT_EQ(tooltipAt(tides, {x(200), 299}), "<b>16:40<br/>0m</b>");
    EXPECT_EQ(tooltipAt(tides, {x(286), 299}), "") << "zeros that end a day are no water level";
    EXPECT_DOUBLE_EQ(tides.unknownWidth(), 2 * 380.0 / 288);

    tides.setData({});
    tides.setBounds({0, 0, 480, 450});
    EXPECT_EQ(tooltipAt(tides, {x(97), 200}), "");
}

TEST_F(Charts, TheWindScaleFollowsEachDaysSpeedsAndGusts)
{
    // The empty Value gets no time label, while the 01:00 point keeps its own although it has
    // neither speed nor gust.
    wind.setData(
        {windPoint(0, 8.2, "11.00"), Value(), windPoint(1, {}, {}), windPoint(2, 15.6, 22.4)});
    wind.setBounds({0, 0, 400, 385});
    wind.start();
    EXPECT_EQ(wind.plot(), QRectF(50, 96.25, 400, 385));
    // The lower end fits one below the lowest speed's whole part (8.2 gives 7), the upper end the
    // highest gust rounded (22.4 gives 22, 14.5 gives 15). Rounding alone would give 1 for 1.4,
    // below the line itself, hence the 2 expected there.
    EXPECT_EQ(wind.speeds(), (Scale{7, 22}));
    EXPECT_EQ(texts(wind.xLabels()), "00:00|01:00|02:00");

    wind.setData({windPoint(0, 0.2, 14.5)});
    EXPECT_EQ(wind.speeds(), (Scale{-1, 15}));
    EXPECT_THAT(texts(wind.yLabels()), EndsWith("|12 m/s|14 m/s"));

    wind.setData({windPoint(0, 1.4, 1.4)});
    EXPECT_EQ(wind.speeds(), (Scale{0, 2})) << "a calm day's line stays inside the plot";
}

TEST_F(Charts, AWindTooltipFollowsTheOptionsAndIgnoresTheLine)
{
    wind.inKnots = wind.inCompassDirections = true;
    wind.setData({windPoint(14, 5, "10.00"), windPoint(15, 5, 10)});
    wind.setBounds({0, 0, 400, 385});
    wind.start();
    const QPointF dot(0, 385 * (1 - 0.072));

    EXPECT_EQ(tooltipAt(wind, dot),
              "<b>Date</b>: 30/12/2024 14:00<br/><b>Vitesse du vent</b>: 9.72 kt<br/>"
              "<b>Rafales</b>: 19.44 kt<br/><b>Direction du vent</b>: ESE");
    // Both speeds are 5, so the line is level and this point, halfway to the second dot, lies on
    // it.
    EXPECT_EQ(tooltipAt(wind, dot + QPointF(200, 0)), "");

    wind.lang = WindChart::LANG_ENG;
    wind.inCompassDirections = false;
    EXPECT_THAT(tooltipAt(wind, dot),
                EndsWith("<b>Wind gusts</b>: 19.44 kt<br/><b>Wind direction</b>: 112° "));
}

TEST_F(Charts, AWindTooltipShowsNoValueWhereThePointHasNone)
{
    auto point = *windPoint(14, 5, Value()).get<Record>();
    // The key stays in the record with an empty value. The dash then has to appear both as a
    // compass point and in degrees, with no unit after it.
    point["windDirection"] = Value();
    wind.inKnots = true;
    wind.setData({point, windPoint(15, 5, 10)});
    wind.setBounds({0, 0, 400, 385});
    wind.start();
    const QPointF dot(0, 385 * (1 - 0.072));

    for (const bool compass : {true, false}) {
        wind.inCompassDirections = compass;
        EXPECT_THAT(tooltipAt(wind, dot),
                    EndsWith("<b>Rafales</b>: -<br/><b>Direction du vent</b>: -"));
    }
}

} // namespace
} // namespace nautelo::test
