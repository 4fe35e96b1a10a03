/*
 * Follows a week of tides from the page to the curve: `parseTidePage` reads the page into seven
 * days, `interpolateTides` adds a point every five minutes, and `TidesProcessor` downloads, caches
 * and hands over the result. The curve tests compare those points with the harmonic height and
 * with the extremes around them. The page tests change the text and expect either the same week or
 * a refusal. The processor tests share the fixture's web server, clock and storage; they call
 * `startUp` before the first `load`, and count downloads to tell a cached week from a fetched one.
 */
#include "common/Numbers.h"
#include "common/Text.h"
#include "support/AppDriver.h"
#include "support/services/TideService.h"
#include "tides/Cities.h"
#include "tides/DayText.h"
#include "tides/HarmonicDay.h"
#include "tides/curve/TidePage.h"
#include "tides/curve/TidesProcessor.h"
#include "tides/curve/TidesUtils.h"
#include "wind/WindProcessor.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace nautelo::test {
namespace {

const Date today = makeDate(2024, 12, 30);
const std::string noumea = "NOUMEA_NUMBO";
const std::string cacheFile = "tides/NOUMEA_NUMBO/tidesData.xml";

// `tideData` is read while the fixture is built, before `SetUp` serves it. `endpoints` stands
// before `processor`, which is made from it, and so outlives it.
struct TideCurve : AppTest {
    void SetUp() override { serveTides(app.web, tideData, today); }

    /// Makes the processor afresh, as a launch does.
    void startUp()
    {
        // `emplace` destroys the former processor first, so the week in its memory is gone while
        // the files, the clock and the server's request list stay. `completions` runs on as well.
        processor.emplace(app.platform(), endpoints);
        onComplete = processor->DATA_COMPLETE_EVENT.subscribe([this] { ++completions; });
    }

    /// Whether a request ends in "DATA_COMPLETE".
    bool load(const std::string& port = noumea)
    {
        // Success means exactly one more event by the time the processor is idle; none or two
        // count as failure. If the processor was busy already, the call waits for the request
        // under way.
        const int before = completions;
        processor->processDataFor(port);
        return app.until([&] { return !processor->isBusy(); }) && completions == before + 1;
    }

    // Only the file's time changes, not its content. A negative age puts the time in the future.
    void setCacheAge(Clock::Duration age) { app.setModified(cacheFile, app.clock.now() - age); }

    // Counts the requests for all ports since the test began, failed ones included.
    std::size_t downloads() const { return app.web.requests(tidePagePath + '*').size(); }
    std::string page() const { return tidePage(*parseXmlData(tideData, "Noumea"), today); }

    const std::string tideData = *app.platform().package.read(localTideDataFile);
    const Endpoints endpoints{app.config, ""};
    std::optional<TidesProcessor> processor;
    Subscription onComplete;
    int completions = 0;
};

TEST_F(TideCurve, AYearOfInterpolatedWeeksStaysCloseToTheTrueTide)
{
    // The first entry is for day 1, the second for days 2 to 6: `day > 1` serves as the index. Day
    // 1 has the wider limit.
    std::array<double, 2> worst{};
    int threeTideDays = 0;
    int daysStartingHigh = 0;
    const auto port = *parseXmlData(tideData, "Noumea");
    for (Date first = today; first < addDays(today, 365); first = addDays(first, 3)) {
        auto week = *parseTidePage(tidePage(port, first));
        ASSERT_EQ(week.size(), 7);
        // Refers to the first day's extremes, which are counted at the end to make sure that the
        // year contains the harder shapes.
        const auto& table = week[0].sortedPoints;
        threeTideDays += table.size() == 3;
        daysStartingHigh += table[0].tideHeight > table[1].tideHeight;
        ASSERT_TRUE(interpolateTides(week));

        // On the last day the curve stops at the last extreme but one, and the points after it
        // hold 0.
        const int curveEnd = TidesUtils::hour2minutes(week[6].sortedPoints.rbegin()[1].hour);
        for (int day = 1; day < 7; ++day) {
            const HarmonicDay truth(port, addDays(first, day));
            ASSERT_EQ(week[day].detailed.size(), 288);
            // `minute` is advanced by hand at the end of the body, so a `continue` in this loop
            // would put the times and the points out of step.
            for (int minute = 0; const auto& point : week[day].detailed) {
                ASSERT_EQ(point.hour, clockText(TimeOfDay(minute)));
                if (day == 6 && minute > curveEnd) {
                    ASSERT_EQ(point.tideHeight, 0);
                } else {
                    // `calc_hauteur` takes hours and answers in millimetres, hence the two
                    // divisions.
                    const double error =
                        point.tideHeight - truth.calc_hauteur(minute / 60.0) / 1000;
                    worst[day > 1] = std::max(std::abs(error), worst[day > 1]);
                }
                minute += 5;
            }
        }
    }
    EXPECT_LT(worst[0], 0.20);
    EXPECT_LT(worst[1], 0.12);
    // Without enough days of three tides, or days that start with a high, the limits above could
    // hold without these cases being tried.
    EXPECT_GT(threeTideDays, 10);
    EXPECT_GT(daysStartingHigh, 40);
}

/// How far the curve of days 1 to 6 goes beyond the heights of the two extremes around each of its
/// points, in metres. The zeros that fill up the last day are left out.
double worstExcursion(const TideWeek& page, const TideWeek& interpolated)
{
    // Pairs of minutes since the page's first midnight and height: 06:00 on day 1 is 1440 + 360 =
    // 1800. They must be in time order for the binary search below.
    std::vector<std::pair<int, double>> extremes;
    for (int day = 0; day < std::ssize(page); ++day) {
        for (const auto& point : page[day].sortedPoints)
            extremes.emplace_back(day * 1440 + TidesUtils::hour2minutes(point.hour),
                                  point.tideHeight);
    }
    double worst = 0;
    for (int day = 1; day < std::ssize(interpolated); ++day) {
        for (const auto& point : interpolated[day].detailed) {
            const int minute = day * 1440 + TidesUtils::hour2minutes(point.hour);
            // The first extreme strictly after the point, so that `next[-1]` is the one at or
            // before it. A point exactly on an extreme belongs to the stretch that begins there.
            const auto next =
                std::ranges::upper_bound(extremes, minute, {}, &std::pair<int, double>::first);
            // Leaves out points before the first extreme, which have only one neighbour, and
            // points from the last extreme but one onwards, where the curve has ended.
            if (next == extremes.begin() || next >= extremes.end() - 1)
                continue;
            // `std::minmax` returns references here. They stay valid because both heights live in
            // `extremes`; with temporary values they would dangle.
            const auto [low, high] = std::minmax(next[-1].second, next[0].second);
            // `worst` starts at 0, so points between their two extremes, which give negative
            // differences, do not count.
            worst = std::max({worst, point.tideHeight - high, low - point.tideHeight});
        }
    }
    return worst;
}

/// A 4 m tide whose highs and lows alternate between two heights each, every 6 h 12.5 min, so that
/// day 1's first extreme, high or low, comes `minute` minutes after its midnight. Day 0 has its
/// curve too, drawn through its extremes as cosines.
TideWeek handMadeWeek(int minute, bool firstHigh)
{
    constexpr double halfTide = 372.5;
    const auto dateOf = [](int day) { return keyDate(addDays(today, day)); };
    // Heights repeat every four extremes: from a high they are 4.1, 0.05, 3.6, 0.4, and from a low
    // 0.05, 4.1, 0.4, 3.6.
    const auto heightOf = [&](int extreme) {
        // In C++ the remainder keeps the sign, so -5 % 4 is -1; adding 4 and taking the remainder
        // again gives 3.
        const int phase = (extreme % 4 + 4) % 4;
        return (phase % 2 == 0) == firstHigh ? (phase < 2 ? 4.1 : 3.6) : (phase < 2 ? 0.05 : 0.4);
    };
    const auto minuteOf = [&](int extreme) { return 1440 + minute + extreme * halfTide; };
    TideWeek week(7);
    for (int day = 0; day < 7; ++day)
        week[day].date = dateOf(day);
    // Starting at -5 puts the first extreme 422.5 minutes before `minute` of day 0. Even with
    // `minute` at 200 it lies before the first midnight, so the cosines cover day 0 from its first
    // sample.
    for (int extreme = -5; minuteOf(extreme) < 7 * 1440; ++extreme) {
        // A plain cast would round -222.5 / 1440 up to 0 and place that extreme on day 0; `floor`
        // gives -1, and it is left out of the rows.
        const int day = static_cast<int>(std::floor(minuteOf(extreme) / 1440));
        if (day >= 0) {
            week[day].sortedPoints.push_back(
                {dateOf(day), TidesUtils::minutes2hour(static_cast<int>(minuteOf(extreme)) % 1440),
                 heightOf(extreme)});
        }
        // Only extremes up to day 0 draw samples. The last of them reaches over midnight to day
        // 1's first extreme, which completes the day.
        for (int sample = 0; day <= 0 && sample < 288; ++sample) {
            const double t = (sample * 5 - minuteOf(extreme)) / halfTide;
            const double from = heightOf(extreme);
            const double to = heightOf(extreme + 1);
            // The half-open range gives each sample to one stretch only, so the points are added
            // once and in time order. At t = 0 the height is `from`, at 0.5 the mean of both.
            if (t >= 0 && t < 1) {
                week[0].detailed.push_back({dateOf(0), TidesUtils::minutes2hour(sample * 5),
                                            from + (to - from) * (1 - std::cos(t * M_PI)) / 2});
            }
        }
    }
    return week;
}

TEST_F(TideCurve, AfterEachMidnightTheCurveStaysBetweenTheExtremesAroundIt)
{
    struct Week {
        std::string name;
        TideWeek page;
    };
    std::vector<Week> weeks;
    for (const City& city : cities()) {
        const auto port = parseXmlData(tideData, city.label);
        // Cities without a port code are skipped, and so are those whose data cannot be read. The
        // weeks follow one another without overlap through the year.
        for (int first = 0; port && !city.portCode.empty() && first < 365; first += 7) {
            weeks.push_back({std::string(city.label) + ' ' + std::to_string(first),
                             *parseTidePage(tidePage(*port, addDays(today, first)))});
        }
    }
    // From 10 minutes to over three hours after midnight, so the first stretch of day 1 is joined
    // to day 0 at different points of the tide.
    for (const int minute : {10, 30, 60, 200}) {
        for (const bool high : {true, false})
            weeks.push_back({"4 m from " + std::to_string(minute) + (high ? " high" : " low"),
                             handMadeWeek(minute, high)});
    }

    for (const auto& [name, page] : weeks) {
        // The curve is drawn in a copy, so that it is measured against the extremes of the
        // untouched page.
        auto week = page;
        ASSERT_TRUE(interpolateTides(week)) << name;
        const double excursion = worstExcursion(page, week);
        EXPECT_LE(excursion, 0.01) << name;
        for (int day = 1; day < 7; ++day) {
            ASSERT_EQ(week[day].detailed.size(), 288) << name;
            // The curve ends at the last extreme but one; each other one is met at the point
            // nearest to it, where the water hardly moves.
            const auto& extremes = page[day].sortedPoints;
            // On the last day the final two extremes are left out, on the other days none.
            for (std::size_t i = 0; i + (day == 6 ? 2 : 0) < extremes.size(); ++i) {
                // Rounds to the nearest five minutes: 07:02 is 422 and gives sample 84, 07:00,
                // while 07:03 gives 85, 07:05. From 23:58 on the result is 288, which belongs to
                // the next day and is skipped.
                const int sample = (TidesUtils::hour2minutes(extremes[i].hour) + 2) / 5;
                if (sample < 288) {
                    EXPECT_NEAR(week[day].detailed[sample].tideHeight, extremes[i].tideHeight, 0.01)
                        << name << ", day " << day << ' ' << extremes[i].hour;
                }
            }
        }
    }
}

TEST_F(TideCurve, ADayWithoutHeightsIsCrossedInOneStrokeAsLongAsItsTrueGap)
{
    auto withoutHeights = *parseTidePage(page());
    // Gives day 3 the shape of a day whose cells hold no number: rows with NaN, and none of them
    // among the sorted points.
    for (auto* rows : {&withoutHeights[3].LW, &withoutHeights[3].HW}) {
        for (auto& row : *rows)
            row.tideHeight = NAN;
    }
    withoutHeights[3].sortedPoints.clear();
    auto week = withoutHeights;
    ASSERT_TRUE(interpolateTides(week));

    EXPECT_LE(worstExcursion(withoutHeights, week), 0.01);
    // The last extreme before the empty day and the first one after it, between which the curve
    // must run without turning.
    const auto& from = week[2].sortedPoints.back();
    const auto& to = week[4].sortedPoints.front();
    std::vector<double> crossing;
    for (int day = 2; day <= 4; ++day) {
        ASSERT_EQ(week[day].detailed.size(), 288) << day;
        for (const auto& point : week[day].detailed) {
            const int minute = TidesUtils::hour2minutes(point.hour);
            // Takes day 2 from the first extreme on, the whole of day 3, and day 4 up to the
            // second extreme.
            if ((day > 2 || minute >= TidesUtils::hour2minutes(from.hour))
                && (day < 4 || minute <= TidesUtils::hour2minutes(to.hour)))
                crossing.push_back(point.tideHeight);
        }
    }
    // One way only, and all the way: from one extreme to the other.
    EXPECT_GT(crossing.size(), 288);
    // The direction depends on which extreme is higher. Equal neighbours still count as sorted,
    // which the two checks below make up for by requiring both ends to be reached.
    EXPECT_TRUE(to.tideHeight > from.tideHeight ? std::ranges::is_sorted(crossing)
                                                : std::ranges::is_sorted(crossing, std::greater()));
    EXPECT_NEAR(crossing.front(), from.tideHeight, 0.01);
    EXPECT_NEAR(crossing.back(), to.tideHeight, 0.01);
}

TEST(TidesUtils, MinutesBetweenTwoPointsCountTheDaysBetweenTheirDates)
{
    // On one date the order does not matter: 01:00 and 03:30 give 150. Across midnight 60 + 30 =
    // 90, and one more day adds 1440, which makes 1530. Dates that differ but cannot be read count
    // as one day apart.
    for (const auto& [later, earlier, minutes] : std::vector<std::tuple<TidePoint, TidePoint, int>>{
             {{"31/12/2024", "01:00"}, {"31/12/2024", "03:30"}, 150},
             {{"01/01/2025", "01:00"}, {"31/12/2024", "23:30"}, 90},
             {{"02/01/2025", "01:00"}, {"31/12/2024", "23:30"}, 1530},
             {{"b", "01:00"}, {"a", "23:30"}, 90}})
        EXPECT_EQ(TidesUtils::getMinutesBetween(later, earlier), minutes) << later.date;
}

TEST_F(TideCurve, ARowKeepsItsMinusSignAndDashesAreNoNumber)
{
    const auto week = *parseTidePage(page());
    const auto& [date, hour, height] = week[0].LW[0];
    // The closing tag stays in place, since only the start of the cell is exchanged. The first day
    // is returned as a copy, because the parsed week is a temporary.
    const auto withHeight = [&, cell = "<td>" + fixedDecimal(height, 2)](const std::string& text) {
        return parseTidePage(replaceAll(page(), cell, "<td>" + text))->front();
    };
    EXPECT_EQ(date, "30/12/2024");
    EXPECT_EQ(withHeight("-0.05").sortedPoints[0], (TidePoint{date, hour, -0.05}));
    EXPECT_TRUE(std::isnan(withHeight("---").LW[0].tideHeight));
    // The row without a height stays in `LW` but not among the sorted points, so the day's first
    // high water moves to the front.
    EXPECT_EQ(withHeight("---").sortedPoints[0], week[0].HW[0]);
}

TEST_F(TideCurve, APageWithoutOneOfItsMarkersOrAnEmptyOneCachesNothing)
{
    startUp();
    // Puts another port's week in memory. The failures below must not hand it over as Noumea's.
    ASSERT_TRUE(load("THIO"));
    std::vector<std::string> pages{"", page().substr(0, page().rfind("<thead>"))};
    for (const char* marker : {"var data", "<table class=", "Next days", "colspan", "<td>"})
        pages.push_back(replaceAll(page(), marker, "?"));
    for (const auto& broken : pages) {
        app.web.serve(tidePagePath + noumea, broken);
        EXPECT_FALSE(load());
    }
    // One download for THIO and one for each broken page: a refused page is asked for again every
    // time.
    EXPECT_EQ(downloads(), 1 + pages.size());
    EXPECT_EQ(app.storage().info(cacheFile)->size, 0);
}

std::string asXml(const TideWeek& week)
{
    return XMLSerializer(tideCacheTypes()).toXML(tideWeekAsValue(week));
}

TEST_F(TideCurve, AnUntidyPageReadsAsTheTidyOne)
{
    // Each form must give the same week as the tidy page. The regular expression for two cells on
    // one line removes the end of one script statement and the start of the next, up to the
    // following tag.
    std::vector<std::pair<std::string, std::string>> untidy{
        {"CR LF LF", replaceAll(page(), "\r\n", "\r\n\r\n")},
        {"LF", replaceAll(page(), "\r\n", "\n")},
        {"&#160; for no tide", replaceAll(page(), "<td>---</td>", "<td>&#160;</td>")},
        {"a height and the next cell on one line",
         std::regex_replace(page(), std::regex(R"((<td>[-\d.]+</td>)'\);\r\n[^<]*)"), "$1")}};
    // A height in metres, with the spaces of any kind around it, raw or as HTML, and notes.
    const std::regex height(R"(<td>(-?\d+)\.(\d+)</td>)");
    // `$1` and `$2` are the digits before and after the decimal point, so the page's own heights
    // are kept and only the writing around them changes.
    for (const char* cell :
         {"$1.$2&nbsp;m", "$1,$2&#160;m", "$1.$2 m (PM)", "$1.$2m", "$1,$2 m", "$1,$2\u00a0m",
          " $1.$2\u202fm ", "&nbsp;$1.$2&#xA0;m", "\u00a0$1,$2&#8239;m", "&#x202F;$1.$2&nbspm",
          "$1.$2(PM)", "$1,$2&#32;m&thinsp;(PM) (1)", "$1.$2\tm\u2009",
          "$1.$2 m');\r\nifrm.document.write('"})
        untidy.emplace_back(
            cell, std::regex_replace(page(), height, "<td>" + std::string(cell) + "</td>"));
    const auto tidy = asXml(*parseTidePage(page())); // NaN is no NaN's equal.
    for (const auto& [form, text] : untidy) {
        const auto week = parseTidePage(text);
        EXPECT_TRUE(week && asXml(*week) == tidy)
            << form << ": " << (week ? std::string("other heights") : week.error().message);
    }
}

TEST_F(TideCurve, APageThatReadsOtherwiseIsRefusedAndTheWeekInHandStays)
{
    const std::string tidy = page();
    const auto nextDays = tidy.find("Next days");
    // The start of the statement that writes the footer, so that cutting there removes the footer
    // and leaves the rows before it whole.
    const auto footer = tidy.rfind("ifrm", tidy.find("footer"));
    std::vector<std::pair<std::string, std::string>> pages{
        {"rows with a class",
         tidy.substr(0, nextDays)
             + replaceAll(tidy.substr(nextDays), "<tr>", "<tr class=\"tide\">")},
        {"cut in a row", tidy.substr(0, tidy.rfind("<tr>", footer))},
        {"cut before the footer", tidy.substr(0, footer)},
    };
    // Out of range, another unit, another number, more digits or signs.
    const auto cell = "<td>" + fixedDecimal(parseTidePage(tidy)->at(2).HW[0].tideHeight, 2);
    for (const char* height :
         {"515",          "6.5",       "-1.2",    "6,5&nbsp;m", "515 m (PM)", "-1,2&#160;m",
          "m 1.2",        "(PM) 1.65", "4.6 ft",  "0.5 ft",     "150 cm",     "1.5 mm",
          "1.2.3",        "5,15,0",    "1.2e1",   "1.5 2",      "1.5&nbsp;2", "1.5 m 2",
          "1.5 m (PM) 2", "1.5 (PM",   "1.5+0.1", "1.5m²"})
        pages.emplace_back(height, replaceAll(tidy, cell, "<td>" + std::string(height)));

    startUp();
    // First round, with no week at hand: each refusal is a failure, and the cache file stays
    // empty.
    for (const auto& [form, broken] : pages) {
        app.web.serve(tidePagePath + noumea, broken);
        EXPECT_FALSE(load()) << form;
        EXPECT_EQ(app.storage().info(cacheFile)->size, 0);
    }
    const Instant downloaded = app.clock.now();
    app.web.serve(tidePagePath + noumea, tidy);
    ASSERT_TRUE(load());
    const auto inHand = asXml(processor->weekly_data());
    const std::string cached = *app.storage().read(cacheFile);

    // Each refusal hands over the week in hand, and the next opening asks again.
    app.wait(61min);
    // Second round: the cache is older than an hour, so every opening downloads. The refused page
    // is replaced by the kept week, and `keptSince` tells when that one came.
    for (const auto& [form, broken] : pages) {
        app.web.serve(tidePagePath + noumea, broken);
        EXPECT_TRUE(load()) << form;
        EXPECT_EQ(processor->keptSince(), downloaded) << form;
        EXPECT_TRUE(asXml(processor->weekly_data()) == inHand) << form;
        EXPECT_TRUE(*app.storage().read(cacheFile) == cached) << form;
    }
    // Each page is fetched once in either round, plus the one good download between them.
    EXPECT_EQ(downloads(), 2 * pages.size() + 1);
}

TEST_F(TideCurve, ADayWhoseExtremesAreOutOfTimeOrderRefusesThePage)
{
    startUp();
    ASSERT_TRUE(load("THIO"));
    const TideWeek inHand = processor->weekly_data();
    const std::string tidy = page();
    const auto week = *parseTidePage(tidy);
    // The page with the day's first two extremes at each other's times, or both at the first's.
    const auto reordered = [&](int day, bool exchanged) {
        const auto& first = week[day].sortedPoints[0].hour;
        const auto& second = week[day].sortedPoints[1].hour;
        std::string text = tidy;
        // The search starts at the day's own header, so an equal time on an earlier day is not
        // touched. The 4 added below is the length of "<td>".
        const auto at = text.find("<td>" + first + "</td>", text.find(week[day].date + "</th>"));
        text.replace(text.find("<td>" + second + "</td>", at) + 4, second.size(), first);
        return exchanged ? text.replace(at + 4, first.size(), second) : text;
    };
    // The third case leaves both extremes at the same time: equal times are refused like reversed
    // ones.
    for (const auto& [day, exchanged] : {std::pair{0, true}, {3, true}, {5, false}}) {
        app.web.serve(tidePagePath + noumea, reordered(day, exchanged));
        EXPECT_FALSE(load()) << "day " << day;
        EXPECT_EQ(app.storage().info(cacheFile)->size, 0);
        // The week in memory is still THIO's, unchanged by the refused page.
        EXPECT_TRUE(processor->weekly_data()[3].detailed == inHand[3].detailed);
    }
}

TEST_F(TideCurve, EachKindOfDownloadFailureHasItsOwnTrace)
{
    LoopbackServer impostor(LoopbackServer::Transport::Tls);
    const std::array traces{"IO ERROR!!!", "A SecurityError has occurred.",
                            "A Error has occurred."};
    // In turn: an origin that does not answer, a path that does not exist, a TLS server that is
    // refused, and no host at all. Each host goes with the one trace it must leave.
    for (const auto& [host, trace] : {std::pair{std::string(deadOrigin), traces[0]},
                                      {app.web.origin() + "/missing", traces[0]},
                                      {impostor.origin(), traces[1]},
                                      {"", traces[2]}}) {
        auto config = app.config;
        config.tidesHost = config.windHost = host;
        const Endpoints elsewhere(config, "");
        TidesProcessor tides(app.platform(), elsewhere);
        WindProcessor wind(app.platform(), elsewhere, "module");
        for (Processor* processor : std::initializer_list<Processor*>{&tides, &wind}) {
            // Lines of the processor before would otherwise satisfy the check, or break it for the
            // traces that must be absent.
            app.debug.lines.clear();
            processor == &tides ? tides.processDataFor(noumea)
                                : wind.processDataFor(wind.cities().at(0));
            ASSERT_TRUE(app.until([&] { return !processor->isBusy(); }));
            for (const char* line : traces)
                EXPECT_EQ(app.debug.has(line), std::string_view(line) == trace)
                    << host << ": " << line;
        }
    }
    // The connection breaks off before a request is sent.
    EXPECT_TRUE(impostor.requests().empty());
}

TEST_F(TideCurve, ABusyProcessorIgnoresRequestsAndAnUnknownPortChangesNothing)
{
    startUp();
    processor->processDataFor(noumea);
    // The request for THIO is ignored while the first one runs, so `load` sees the completion of
    // Noumea's.
    ASSERT_TRUE(load("THIO"));
    EXPECT_EQ(processor->selectedPort(), noumea);
    EXPECT_EQ(app.web.requests().back().target, tidePagePath + noumea + "?locale=en");

    processor->processDataFor("");
    app.wait(10ms);
    // The unknown port also ends in "DATA_COMPLETE", but without a download and with the former
    // week still in place.
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(downloads(), 1);
    EXPECT_EQ(processor->weekly_data().size(), 7);
}

TEST_F(TideCurve, ACacheIsFreshWithinAnHourOfTheLaunch)
{
    startUp();
    ASSERT_TRUE(load());
    const TideWeek downloaded = processor->weekly_data();
    // Exactly one hour is still fresh, one millisecond more is not. A file time in the future
    // counts as stale too.
    for (const auto& [age, stale] :
         {std::pair{3'600'000ms, false}, {3'600'001ms, true}, {-2h, true}}) {
        setCacheAge(age);
        startUp();
        const auto before = downloads();
        ASSERT_TRUE(load());
        // `stale` counts as 1 or 0, the number of downloads expected.
        EXPECT_EQ(downloads() - before, stale) << age.count();
        EXPECT_EQ(processor->weekly_data()[3].detailed, downloaded[3].detailed);
    }
}

TEST_F(TideCurve, AWeekGrowsStaleWhileTheAppRuns)
{
    startUp();
    ASSERT_TRUE(load());
    setCacheAge(30min);
    startUp();
    // The ages at each opening are 30, 60, 61, 59 and 61 minutes. The third opening downloads and
    // so starts the count anew, which is why 59 more minutes are still fresh.
    for (const auto& [wait, stale] :
         {std::pair{0min, false}, {30min, false}, {1min, true}, {59min, false}, {2min, true}}) {
        app.wait(wait);
        const auto before = downloads();
        ASSERT_TRUE(load());
        EXPECT_EQ(downloads() - before, stale) << clockText(app.clock.local().time);
    }

    // The next day's week takes the place of the one that was read before it.
    app.clock.set(makeDate(2024, 12, 31), 10h);
    app.web.serve(tidePagePath + noumea,
                  tidePage(*parseXmlData(tideData, "Noumea"), app.clock.local().date));
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(load());
        EXPECT_EQ(processor->weekly_data().front().date, "31/12/2024");
    }
    // The first load, the two stale openings and the new day's week. The second opening of that
    // day uses the cache.
    EXPECT_EQ(downloads(), 4);
}

TEST_F(TideCurve, AFailedDownloadHandsOverTheWeekAtHandAndTriesAgainNextTime)
{
    const Instant downloaded = app.clock.now();
    startUp();
    ASSERT_TRUE(load());
    const TideWeek week = processor->weekly_data();
    EXPECT_EQ(processor->keptSince(), std::nullopt);

    // From its file, then from memory, when the file can no longer be read.
    app.wait(61min);
    app.web.fail(tidePagePath + noumea, 503);
    // The file is spoiled after the first round, so the second can only use the week in memory.
    // `keptSince` must still give the time of the first download, although the file was rewritten
    // since.
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(load());
        EXPECT_EQ(processor->weekly_data()[3].detailed, week[3].detailed);
        EXPECT_EQ(processor->keptSince(), downloaded);
        ASSERT_TRUE(app.storage().write(cacheFile, "<Array>"));
    }
    EXPECT_EQ(downloads(), 3);

    const Date tomorrow = makeDate(2024, 12, 31);
    app.web.serve(tidePagePath + noumea, tidePage(*parseXmlData(tideData, "Noumea"), tomorrow));
    for (int opening = 0; opening < 2; ++opening) {
        ASSERT_TRUE(load());
        EXPECT_EQ(processor->weekly_data().front().date, "31/12/2024");
        // A week that was just downloaded, or is still fresh, has no such time; only one handed
        // over in place of a failed download has it.
        EXPECT_EQ(processor->keptSince(), std::nullopt);
    }
    EXPECT_EQ(downloads(), 4);

    // A launch with a stale file, and no reply.
    setCacheAge(3h);
    app.web.fail(tidePagePath + noumea, 503);
    startUp();
    ASSERT_TRUE(load());
    EXPECT_EQ(processor->weekly_data().front().date, "31/12/2024");
    // After a launch the time can only come from the file, which was set three hours back.
    EXPECT_EQ(processor->keptSince(), app.clock.now() - 3h);

    // Without a week at hand, the failure stands.
    ASSERT_TRUE(app.storage().write(cacheFile, ""));
    startUp();
    EXPECT_FALSE(load());
    ASSERT_TRUE(app.storage().write(cacheFile, "<Array>"));
    // Here the file has content, but it cannot be read, so it cannot stand in for the failed
    // download either.
    setCacheAge(2h);
    startUp();
    EXPECT_FALSE(load());
}

TEST_F(TideCurve, AWeekThatTheDiskCouldNotKeepIsTheOneAtHandWhenTheNextDownloadFails)
{
    startUp();
    ASSERT_TRUE(load());
    app.wait(61min);
    app.web.serve(tidePagePath + noumea,
                  tidePage(*parseXmlData(tideData, "Noumea"), makeDate(2024, 12, 31)));
    const Instant downloaded = app.clock.now();
    {
        // The disk is full only within this block. The load still succeeds, and the new week lives
        // in memory alone.
        const FullDisk full;
        ASSERT_TRUE(load());
    }
    EXPECT_EQ(processor->weekly_data().front().date, "31/12/2024");

    app.wait(61min);
    app.web.fail(tidePagePath + noumea, 503);
    ASSERT_TRUE(load());
    // The week of 31 December shows that memory goes before the file, which could not take that
    // week.
    EXPECT_EQ(processor->weekly_data().front().date, "31/12/2024");
    EXPECT_EQ(processor->keptSince(), downloaded);
}

TEST_F(TideCurve, ACacheThatCannotBeUsedLeadsToADownload)
{
    startUp();
    ASSERT_TRUE(load());
    const std::string good = *app.storage().read(cacheFile);
    for (const auto& bad : {good.substr(0, good.size() / 2), std::string(), std::string("<Array/>"),
                            replaceAll(good, "tides.model.TidePoint", "Object")}) {
        ASSERT_TRUE(app.storage().write(cacheFile, bad));
        // At one minute old the file would be fresh, so its content alone causes the download,
        // which then restores the same bytes.
        setCacheAge(1min);
        startUp();
        EXPECT_TRUE(load());
        EXPECT_TRUE(*app.storage().read(cacheFile) == good);
    }

    // With the whole directory gone the week cannot be stored. The load must still complete, leave
    // a trace and mark the port for an update.
    ASSERT_TRUE(app.storage().remove("tides"));
    EXPECT_TRUE(load()) << "a week that cannot be kept is still handed over";
    EXPECT_TRUE(app.debug.has("No such city directory found!" + noumea));
    EXPECT_TRUE(processor->dataConfig().citiesData.at(noumea).update);
}

} // namespace
} // namespace nautelo::test
