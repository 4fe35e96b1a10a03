// Fuzzes the readers of outside input. For a longer run, add libFuzzer's own options:
//
//     build/release/bin/robustness_tests --gtest_filter='Readers.*' -runs=500000 -seed=2 -use_cmp=1
//
// An input that fails is kept in build/release; `build/release/bin/fuzz_readers FILE` replays it.

#include "robustness/Mishaps.h"
#include "screens/QtText.h"
#include "support/services/TideService.h"
#include "support/services/WeatherServices.h"
#include "support/services/WindService.h"
#include "tides/curve/TidePage.h"
#include "wind/WindWeek.h"

#include <QCoreApplication>
#include <QProcess>

namespace nautelo::test {
namespace {

/// The text with only the first `count` of its items, which run up to `end`.
std::string shortened(std::string text, std::string_view item, int count, std::string_view end)
{
    auto cut = text.find(item);
    while (count-- > 0)
        cut = text.find(item, cut + 1);
    return text.erase(cut, text.find(end, cut) - cut);
}

/// A good input for each reader that the samples leave out, kept short so that it runs quickly.
std::vector<std::string> goodInputs()
{
    const Date today = makeDate(2024, 12, 30);
    const auto constants = fileText(packagedPath(localTideDataFile));
    const auto page = tidePage(*parseXmlData(constants, "Noumea"), today);
    const auto wind = windReply("module", "1", today);

    TideWeek tideWeek = *parseTidePage(page);
    tideWeek.resize(1);
    tideWeek.front().detailed.resize(2);
    WindWeek windWeek = *parseWindReply(wind);
    windWeek.forecast.resize(4);
    RecordedOutput debug;
    interpolateWind(windWeek, noumeaUtcOffset, debug);

    return {shortened(constants, "<row>", 1, "</data>"),
            shortened(shortened(page, ",[", 3, "];"), "<table", 3, "<div id"),
            shortened(wind, ",{", 6, "]"),
            XMLSerializer(tideCacheTypes()).toXML(tideWeekAsValue(tideWeek)),
            XMLSerializer(windCacheTypes()).toXML(windWeekAsValue(windWeek)),
            shortened(marineForecastReply(today, 6), "<weather>", 1, "</data>"),
            marineErrorReply(),
            weatherBulletinReply({today, 7h}),
            weatherBulletinReply({today, 12h}),
            weatherBulletinReply({today, 18h}),
            specialBulletinReply()};
}

TEST(Readers, NeitherCrashNorHangOnBadInput)
{
    const TemporaryFolder corpus;
    for (int number = 0; const auto& input : goodInputs())
        corpus.write(std::to_string(++number), input);

    // libFuzzer adds to the first folder only, and takes the later of two settings of an option.
    QStringList options{qt(corpus.path()), SAMPLES, "-dict=" SAMPLES "/../numbers.dict",
                        "-timeout=20", "-artifact_prefix=" + qt(programPath("../"))};
    // The same run every time: the values that it sees compared include addresses, which vary.
    options += {"-runs=12000", "-seed=1", "-use_cmp=0", "-reload=0"};
    options += QCoreApplication::arguments().mid(1);
    EXPECT_EQ(QProcess::execute(qt(programPath("fuzz_readers")), options), 0);
}

} // namespace
} // namespace nautelo::test
