/*
 * Checks the computed high and low waters at several levels: one port's day from `maree`, a
 * `HarmonicDay` on its own, and the run of many days from `tideRun`. Known days pin the results to
 * the minute and the centimetre. Sweeps over 2025 to 2032 then check, for every city, that highs
 * and lows alternate and that no high water lies below the low water next to it. The last test
 * gives one day's tides in time order to `tideState` and follows its text and highlighted tide
 * through the day.
 */
#include "common/Numbers.h"
#include "device/Device.h"
#include "tides/Cities.h"
#include "tides/TideRun.h"

#include <gtest/gtest.h>

namespace nautelo {
namespace {

using namespace std::chrono_literals;

std::string tideData()
{
    return *DiskFolder(packageFolder()).read(localTideDataFile);
}

std::string describe(const DayTides& tides)
{
    std::string text;
    // The order is by field, not by time, so the text also shows which field holds which tide.
    for (const auto& point : {tides.haute1, tides.haute2, tides.basse1, tides.basse2})
        text += clockText(point.time) + ' ' + shortestDecimal(point.metres) + ", ";
    return text;
}

TEST(Harmonic, GivesKnownDaysToTheMinuteAndTheCentimetre)
{
    EXPECT_EQ(describe(*maree(tideData(), "\tNoumea\r\n", makeDate(2024, 12, 30))),
              "08:09 1.54, 19:24 1.32, 01:14 0.35, 14:07 0.79, ");
    // The day's last tide may fall after midnight: 24h + 4min is the tide that the next day's
    // result below gives at 00:04.
    EXPECT_EQ(maree(tideData(), "Hienghene", makeDate(2024, 12, 30))->basse2.time, 24h + 4min);

    // Here the `haute` fields hold the lower pair, 0.26 and 0.91. `namedByHeight` exchanges the
    // pairs and keeps times and heights.
    const DayTides upsideDown = *maree(tideData(), "Hienghene", makeDate(2024, 12, 31));
    EXPECT_EQ(describe(upsideDown), "00:04 0.26, 12:06 0.91, 07:02 1.31, 17:35 1.41, ");
    EXPECT_EQ(describe(namedByHeight(upsideDown)),
              "07:02 1.31, 17:35 1.41, 00:04 0.26, 12:06 0.91, ");
}

TEST(Harmonic, RoundsDownAndCountsTrueDays)
{
    // Minutes are cut, not rounded: 7.975 h is 478.5 min and gives 07:58. Hours beyond 24 do not
    // wrap.
    for (const auto& [hour, text] : {std::pair{0.4, "00:24"},
                                     {7.975, "07:58"},
                                     {13.99, "13:59"},
                                     {24.05, "24:03"},
                                     {25.01, "25:00"}})
        EXPECT_EQ(clockText(convdateheure(hour)), text);
    // Rounding goes down below zero too: -0.5 mm gives -0.01 m, where cutting towards zero would
    // give 0.
    for (const auto& [millimetres, metres] :
         {std::pair{457.9, 0.45}, {999.99, 0.99}, {1000, 1}, {5, 0}, {-0.5, -0.01}})
        EXPECT_EQ(convhauteur(millimetres), metres);

    EXPECT_EQ(dayNumber(makeDate(1980, 1, 1)), 0);
    EXPECT_EQ(dayNumber(makeDate(1980, 3, 1)), 60);
    // 44 years of 365 days, 11 leap days before 2024 and 364 days within it: 16060 + 11 + 364.
    EXPECT_EQ(dayNumber(makeDate(2024, 12, 30)), 16435);
    EXPECT_EQ(dayNumber(makeDate(2100, 3, 1)) - dayNumber(makeDate(2100, 2, 28)), 1);
}

TEST(Harmonic, GivesNothingRatherThanAWrongTide)
{
    const Date day = makeDate(2025, 5, 5);
    std::string misprinted = tideData();
    // The letter O in place of the zero makes the number unreadable.
    misprinted.replace(misprinted.find("409"), 3, "4O9");

    EXPECT_FALSE(maree(tideData(), "Lifou", day));
    EXPECT_FALSE(maree(tideData().substr(0, 900), "Noumea", day));
    EXPECT_FALSE(maree(misprinted, "Noumea", day));
    EXPECT_FALSE(HarmonicDay({.z0 = 95}, day).calcul_maree()) << "a sea that never moves";
}

TEST(Harmonic, NoBoardShowsAHighWaterBelowTheLowWaterNextToIt)
{
    for (const City& city : cities()) {
        const auto port = *parseXmlData(tideData(), city.label);
        for (Date day = makeDate(2025, 1, 1); yearOf(day) <= 2032; day = addDays(day, 1)) {
            const auto tides =
                inTimeOrder(namedByHeight(HarmonicDay(port, day).calcul_maree().value()));
            for (std::size_t next = 1; next < tides.size(); ++next) {
                const double rise = tides[next].point.metres - tides[next - 1].point.metres;
                ASSERT_NE(tides[next].kind, tides[next - 1].kind);
                // The sign is turned for a low water, so one check serves both kinds. Equal
                // heights pass.
                ASSERT_GE(tides[next].kind == Extreme::Kind::High ? rise : -rise, 0)
                    << city.label << ", day " << dayNumber(day);
            }
        }
    }
}

TEST(TideRun, AlternatesAcrossEveryMidnightAndNeitherDropsNorRepeatsATide)
{
    for (const City& city : cities()) {
        const auto run = tideRun(*parseXmlData(tideData(), city.label), makeDate(2025, 1, 1),
                                 makeDate(2032, 12, 31));
        ASSERT_TRUE(run);
        std::optional<Extreme> last;
        for (const auto& [day, tides] : *run) {
            SCOPED_TRACE(std::string(city.label) + ", day " + std::to_string(dayNumber(day)));
            ASSERT_LE(tides.size(), 4U);
            for (const Extreme& tide : tides) {
                ASSERT_LT(tide.point.time, 24h);
                if (last) {
                    ASSERT_NE(tide.kind, last->kind);
                    ASSERT_GT(tide.point.time - last->point.time, 1h);
                    ASSERT_LT(tide.point.time - last->point.time, 11h);
                    const double rise = tide.point.metres - last->point.metres;
                    ASSERT_GE(tide.kind == Extreme::Kind::High ? rise : -rise, 0);
                }
                last = tide;
            }
            // Moves the last tide onto the next day's clock: 23:30 becomes -0:30, so a tide at
            // 05:40 comes 6 h 10 min later.
            last->point.time -= 24h;
        }
    }
}

TEST(TideState, FollowsTheDay)
{
    const auto noumea = inTimeOrder(*maree(tideData(), "Noumea", makeDate(2024, 12, 30)));
    // With a low at 01:14, 01:34 is 20 minutes after it and still "basse", while 01:35 is "monte".
    // The high of 08:09 stays highlighted for 60 minutes, until 09:09.
    const std::tuple<TimeOfDay, const char*, std::optional<TimeOfDay>> cases[] = {
        {30min, "", 1h + 14min},
        {1h + 34min, "La marée est basse", 1h + 14min},
        {1h + 35min, "La marée monte", 1h + 14min},
        {7h + 50min, "La marée est haute", 8h + 9min},
        {8h + 30min, "La marée baisse", 8h + 9min},
        {9h + 9min, "La marée baisse", 8h + 9min},
        {9h + 10min, "La marée baisse", std::nullopt},
        {21h, "", std::nullopt},
    };
    for (const auto& [now, line, highlighted] : cases) {
        EXPECT_EQ(tideState(noumea, now).line, line) << clockText(now);
        EXPECT_EQ(tideState(noumea, now).highlighted, highlighted) << clockText(now);
    }
}

} // namespace
} // namespace nautelo
