#include "common/Numbers.h"
#include "common/Text.h"
#include "support/AppDriver.h"
#include "support/services/TideService.h"
#include "tides/HarmonicDay.h"
#include "tides/curve/TidePage.h"
#include "tides/curve/TidesProcessor.h"
#include "tides/curve/TidesUtils.h"

#include <cmath>
#include <fcntl.h>
#include <sys/stat.h>

namespace nautelo::test {
namespace {

const Date today = makeDate(2024, 12, 30);
const std::string noumea = "NOUMEA_NUMBO";
const std::string cacheFile = "tides/NOUMEA_NUMBO/tidesData.xml";

struct TideCurve : AppTest {
    void SetUp() override { serveTides(app.web, tideData, today); }

    /// Makes the processor afresh, as a launch does.
    void startUp()
    {
        processor.emplace(app.platform(), endpoints);
        onComplete = processor->DATA_COMPLETE_EVENT.subscribe([this] { ++completions; });
    }

    /// Whether a request ends in "DATA_COMPLETE".
    bool load(const std::string& port = noumea)
    {
        const int before = completions;
        processor->processDataFor(port);
        return app.until([&] { return !processor->isBusy(); }) && completions == before + 1;
    }

    void setCacheAge(Clock::Duration age)
    {
        const auto time = (app.clock.now() - age).time_since_epoch().count();
        const timespec stamp{time / 1000, time % 1000 * 1'000'000};
        const std::array times{stamp, stamp};
        const auto url = app.storage().url(cacheFile);
        ASSERT_EQ(utimensat(AT_FDCWD, percentDecode(url.substr(url.find("://") + 3)).c_str(),
                            times.data(), 0),
                  0);
    }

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
    std::array<double, 2> worst{};
    int threeTideDays = 0;
    int daysStartingHigh = 0;
    const auto port = *parseXmlData(tideData, "Noumea");
    for (Date first = today; first < addDays(today, 365); first = addDays(first, 3)) {
        auto week = *parseTidePage(tidePage(port, first));
        ASSERT_EQ(week.size(), 7);
        const auto& table = week[0].sortedPoints;
        threeTideDays += table.size() == 3;
        daysStartingHigh += table[0].tideHeight > table[1].tideHeight;
        ASSERT_TRUE(interpolateTides(week));

        const int curveEnd = TidesUtils::hour2minutes(week[6].sortedPoints.rbegin()[1].hour);
        for (int day = 1; day < 7; ++day) {
            const HarmonicDay truth(port, addDays(first, day));
            ASSERT_EQ(week[day].detailed.size(), 288);
            for (int minute = 0; const auto& point : week[day].detailed) {
                ASSERT_EQ(point.hour, clockText(TimeOfDay(minute)));
                if (day == 6 && minute > curveEnd) {
                    ASSERT_EQ(point.tideHeight, 0);
                } else {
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
    EXPECT_GT(threeTideDays, 10);
    EXPECT_GT(daysStartingHigh, 40);
}

TEST_F(TideCurve, ARowKeepsItsMinusSignAndDashesAreNoNumber)
{
    const auto week = *parseTidePage(page());
    const auto& [date, hour, height] = week[0].LW[0];
    const auto withHeight = [&, cell = "<td>" + fixedDecimal(height, 2)](const std::string& text) {
        return parseTidePage(replaceAll(page(), cell, "<td>" + text))->front();
    };
    EXPECT_EQ(date, "30/12/2024");
    EXPECT_EQ(withHeight("-0.05").sortedPoints[0], (TidePoint{date, hour, -0.05}));
    EXPECT_TRUE(std::isnan(withHeight("---").LW[0].tideHeight));
    EXPECT_EQ(withHeight("---").sortedPoints[0], week[0].HW[0]);
}

TEST_F(TideCurve, APageWithoutOneOfItsMarkersOrAnEmptyOneCachesNothing)
{
    startUp();
    ASSERT_TRUE(load("THIO"));
    std::vector<std::string> pages{"", page().substr(0, page().rfind("<thead>"))};
    for (const char* marker : {"var data", "<table class=", "Next days", "colspan", "<td>"})
        pages.push_back(replaceAll(page(), marker, "?"));
    for (const auto& broken : pages) {
        app.web.serve(tidePagePath + noumea, broken);
        EXPECT_FALSE(load());
    }
    EXPECT_EQ(downloads(), 1 + pages.size());
    EXPECT_EQ(app.storage().info(cacheFile)->size, 0);
}

TEST_F(TideCurve, ABusyProcessorIgnoresRequestsAndAnUnknownPortChangesNothing)
{
    startUp();
    processor->processDataFor(noumea);
    ASSERT_TRUE(load("THIO"));
    EXPECT_EQ(processor->selectedPort(), noumea);
    EXPECT_EQ(app.web.requests().back().target, tidePagePath + noumea + "?locale=en");

    processor->processDataFor("");
    app.wait(10ms);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(downloads(), 1);
    EXPECT_EQ(processor->weekly_data().size(), 7);
}

TEST_F(TideCurve, ACacheIsFreshWithinAnHourOfTheLaunch)
{
    startUp();
    ASSERT_TRUE(load());
    const TideWeek downloaded = processor->weekly_data();
    for (const auto& [age, stale] :
         {std::pair{3'600'000ms, false}, {3'600'001ms, true}, {-2h, true}}) {
        setCacheAge(age);
        startUp();
        app.wait(1min);
        const auto before = downloads();
        ASSERT_TRUE(load());
        EXPECT_EQ(downloads() - before, stale) << age.count();
        EXPECT_EQ(processor->weekly_data()[3].detailed, downloaded[3].detailed);
    }
}

TEST_F(TideCurve, ACacheThatCannotBeUsedLeadsToADownload)
{
    startUp();
    ASSERT_TRUE(load());
    const std::string good = *app.storage().read(cacheFile);
    for (const auto& bad : {good.substr(0, good.size() / 2), std::string(), std::string("<Array/>"),
                            replaceAll(good, "tides.model.TidePoint", "Object")}) {
        ASSERT_TRUE(app.storage().write(cacheFile, bad));
        setCacheAge(1min);
        startUp();
        EXPECT_TRUE(load());
        EXPECT_TRUE(*app.storage().read(cacheFile) == good);
    }

    ASSERT_TRUE(app.storage().remove("tides"));
    EXPECT_TRUE(load()) << "a week that cannot be kept is still handed over";
    EXPECT_TRUE(app.debug.has("No such city directory found!" + noumea));
    EXPECT_TRUE(processor->dataConfig().citiesData.at(noumea).update);
}

} // namespace
} // namespace nautelo::test
