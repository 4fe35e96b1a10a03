/*
 * Checks the day tables and the texts around them: dates written and read back, the moon's offset,
 * and the rows of sun, moon and tides that `TideTables` finds for a date and a city. The fixture
 * gives `TideTables` the real package and an empty temporary storage folder. A test writes
 * `horaires3.xml` there to see when the stored copy, version 5, is used and when the packaged one,
 * version 4.5, takes over. The last test runs the `tide_tables` program itself and reads its
 * output.
 */
#include "common/Numbers.h"
#include "common/Text.h"
#include "device/Device.h"
#include "support/Harness.h"
#include "tides/DayText.h"
#include "tides/TideTables.h"

#include <QProcess>
#include <gmock/gmock.h>

namespace nautelo::test {
namespace {

// Members are built in the order of declaration, and each later one needs those before it:
// `storage` the folder's path, `tables` both folders.
struct Tables : testing::Test {
    TemporaryFolder folder;
    DiskFolder package{packageFolder()};
    DiskFolder storage{QString::fromStdString(folder.path())};
    TideTables tables{package, storage};
};

double secondsOf(const std::string& time)
{
    // Reads by position, whatever the separator: "05:13:26" gives 18000 + 780 + 26 = 18806. The
    // `min` keeps `substr` from throwing on a text of five characters, whose seconds count as 0.
    return *parseNumber(time.substr(0, 2)) * 3600 + *parseNumber(time.substr(3, 2)) * 60
           + parseNumber(time.substr(std::min<std::size_t>(6, time.size()))).value_or(0);
}

TEST(DayText, EveryFormOfEveryDayReadsBack)
{
    const Date day = makeDate(2025, 8, 5);
    // The French label has no accent, "aout", while `calendarText` writes "août". `parseDayText`
    // must accept both.
    EXPECT_EQ(dayLabel(day, Language::French), "mardi 05 aout 2025");
    EXPECT_EQ(dayLabel(day, Language::English), "tuesday 05 august 2025");
    EXPECT_EQ(calendarText(day), "05 août 2025");
    EXPECT_EQ(keyDate(day), "05/08/2025");

    // 2024 is a leap year, so 29 February is read back too.
    for (Date each = makeDate(2024, 1, 1); yearOf(each) == 2024; each = addDays(each, 1)) {
        for (const auto& text : {dayLabel(each, Language::French), calendarText(each),
                                 dayLabel(each, Language::English), keyDate(each)})
            ASSERT_EQ(parseDayText(text), each) << text;
    }
    // 2100 is no leap year, and 257 would become day 1 if it were narrowed to eight bits.
    for (const char* text : {"", "lundi", "29/02/2100", "05 brumaire 2025", "257/01/2025"})
        EXPECT_EQ(parseDayText(text), std::nullopt) << text;
}

TEST(Moon, TheLitDiscLeavesToTheRightAndComesFromTheLeft)
{
    // Both values are 335 × (1 - percentage / 100), positive while waning and negative while
    // waxing: 335 × 0.9968 = 333.928 and 335 × 0.499 = 167.165.
    EXPECT_NEAR(GenerateMoonPhase({0.32, true}), 333.928, 1e-9);
    EXPECT_NEAR(GenerateMoonPhase({50.1, false}), -167.165, 1e-9);
}

TEST_F(Tables, SunAndMoonAgreeWithAnIndependentEphemeris)
{
    // From PyEphem 4.1: upper limb, 34' of refraction, the moon at local noon.
    const struct {
        const char *date, *city, *sunrise, *sunset;
        Moon moon;
    } cases[] = {
        {"01/01/2025", "", "05:13:26", "18:41:46", {1.57, false}},
        {"21/06/2027", "", "06:32:46", "17:18:57", {96.31, true}},
        {"20/03/2030", "", "05:57:44", "18:05:28", {99.70, true}},
        {"31/12/2032", "", "05:12:50", "18:41:26", {2.60, true}},
        {"30/12/2024", "Poum", "05:26:09", "18:46:47", {1.07, true}},
        {"29/02/2028", "Kone", "05:57:21", "18:28:48", {11.60, false}},
        {"23/09/2031", "Touho", "05:48:25", "17:55:07", {38.74, false}},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.date);
        // An empty city stands for the table of the sun alone, and the row is then looked up with
        // the same empty city.
        const DayTable table =
            *expected.city ? tables.tideTimes(expected.date, expected.city) : tables.sunTable();
        const DayRow* row = table.find(expected.date, expected.city);
        ASSERT_TRUE(row && row->moon);
        EXPECT_NEAR(secondsOf(row->lever), secondsOf(expected.sunrise), 40);
        EXPECT_NEAR(secondsOf(row->coucher), secondsOf(expected.sunset), 40);
        EXPECT_NEAR(row->moon->percentage, expected.moon.percentage, 0.5);
        EXPECT_EQ(row->moon->waning, expected.moon.waning);
    }
}

TEST_F(Tables, TheStoredCopyServesOnlyWhileItIsWhole)
{
    // The two rows share date and city, so the 02h00 expected below shows that the later one wins.
    const std::string stored = R"(<data-set version="5">
        <row><date>05/05/2025</date><city>Poum</city><haute>01h00</haute></row>
        <row><date>05/05/2025</date><city>Poum</city><haute>02h00</haute></row></data-set>)";
    EXPECT_EQ(tables.tideTimes("05/05/2025", "Poum").version, "4.5");

    folder.write("horaires3.xml", stored);
    const DayTable poum = tables.tideTimes("05/05/2025", "Poum");
    EXPECT_EQ(poum.find("05/05/2025", "Poum")->haute.time, "02h00");

    // The cut at 120 characters leaves the first row whole and ends inside the second. A reader
    // that kept what it had so far would answer 01h00 from version 5.
    for (const auto& damaged : {stored.substr(0, 120), replaceAll(stored, "02h00</haute>", "02h0"),
                                std::string("<html/>"), std::string()}) {
        folder.write("horaires3.xml", damaged);
        EXPECT_EQ(tables.tideTimes("05/05/2025", "Poum").version, "4.5") << damaged;
    }
}

TEST_F(Tables, TheDaysThatAWholeStoredCopyLacksComeFromThePackagedOne)
{
    folder.write("horaires3.xml", R"(<data-set version="5">
        <row><date>05/05/2025</date><city>Poum</city><haute>02h00</haute></row></data-set>)");
    // In turn: another city, another day, a day years away, and a date written in words. The
    // stored row has no sunrise, so a filled `lever` also points to the packaged row.
    const std::pair<const char*, const char*> lacking[] = {{"05/05/2025", "Kone"},
                                                           {"06/05/2025", "Poum"},
                                                           {"31/12/2032", "Touho"},
                                                           {"12 mai 2025", "Poum"}};
    for (const auto& [date, city] : lacking) {
        SCOPED_TRACE(date + std::string(" ") + city);
        const DayTable table = tables.tideTimes(date, city);
        const DayRow* row = table.find(date, city);
        ASSERT_TRUE(row);
        EXPECT_EQ(table.version, "4.5");
        EXPECT_THAT(row->haute.time, testing::MatchesRegex("[0-9]{2}h[0-9]{2}"));
        EXPECT_FALSE(row->lever.empty());
    }
}

TEST(TideTablesProgram, PrintsAPortsYear)
{
    QProcess program;
    program.start(programPath("tide_tables").c_str(), {"--print", "Hienghene", "2024"});
    ASSERT_TRUE(program.waitForFinished());
    // The tides come in time order under their own calendar day, so the low water of 00:04 stands
    // under the 31st, not as 24:04 under the 30th.
    EXPECT_THAT(program.readAllStandardOutput().toStdString(),
                testing::EndsWith("2024-12-31,00:04,LW,0.26\n2024-12-31,07:02,HW,1.31\n"
                                  "2024-12-31,12:06,LW,0.91\n2024-12-31,17:35,HW,1.41\n"));
}

} // namespace
} // namespace nautelo::test
