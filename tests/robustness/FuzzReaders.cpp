// The fuzzer's program, which FuzzTest.cpp feeds and runs. Every reader gets every input, as any
// service may answer with another's page, and what a reader accepts goes on as it does in the app.

#include "common/Markup.h"
#include "device/JsonStores.h"
#include "news/LatestVersion.h"
#include "news/News.h"
#include "news/TableDocument.h"
#include "reserves/PageProtocol.h"
#include "tides/DayTable.h"
#include "tides/DayText.h"
#include "tides/HarmonicDay.h"
#include "tides/curve/TidePage.h"
#include "tides/curve/TidesUtils.h"
#include "weather/BulletinText.h"
#include "weather/ForecastTexts.h"
#include "weather/ImagesList.h"
#include "weather/TextBulletin.h"
#include "wind/WindUtils.h"
#include "wind/WindWeek.h"

#include <cassert>
#include <tuple>

namespace nautelo::test {
namespace {

const Date today = makeDate(2024, 12, 30);

struct NoOutput final : DebugOutput {
    void trace(std::string_view) override {}
};

void readTables(std::string_view text)
{
    if (const auto table = parseDayTable(std::string(text))) {
        for (const DayRow& row : table->rows)
            parseDayText(row.date);
    }
    excerptFor(text, keyDate(today));
    std::ignore = announcedTableVersion(text);
    std::ignore = tableVersion(text);
    std::ignore = storedTableForm(text);
    std::ignore = maree(text, "Noumea", today);
}

void readTides(std::string_view text)
{
    if (auto week = parseTidePage(text))
        std::ignore = interpolateTides(*week);
    if (const auto cache = XMLSerializer(tideCacheTypes()).fromXML(text))
        std::ignore = tideWeekFromValue(*cache);
}

void readWind(std::string_view text)
{
    const XMLSerializer serializer(windCacheTypes());
    if (auto week = parseWindReply(text)) {
        NoOutput debug;
        interpolateWind(*week, noumeaUtcOffset, debug);
        for (const Value& entry : week->forecast)
            WindUtils::degree2Compass(entry["windDirection"].number());
        // The service chooses the names and the shape of what is written.
        serializer.toXML(windWeekAsValue(*week));
    }
    if (const auto cache = serializer.fromXML(text))
        std::ignore = windWeekFromValue(*cache);
}

void readWeather(std::string_view text)
{
    if (const auto forecast = readMarineForecast(text)) {
        for (std::size_t day = 0; day < 3; ++day)
            forecastColumn(*forecast, day);
        for (const HourlyForecast& hourly : forecast->days.front().hourly)
            weatherLineTexts(hourly, Language::French);
    }
    // The length stands for the hour, which decides the headings to look for.
    readTextBulletin(text, {today, std::chrono::hours(text.size() % 24)});
    isSpecialBulletinCurrent(joinLines(text));
    for (const auto& path : readImagesList(text))
        assert(path.empty() || path.starts_with('/'));
}

void readMessages(std::string_view text)
{
    std::ignore = UrlVariables::decode(text);
    std::ignore = readNews(text);
    std::ignore = readLatestVersion(text, false);
    std::ignore = readPageMessage(text);
    assert(textMarkupOnly(text).find("<img") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size)
{
    const std::string_view text(bytes, size);
    readTables(text);
    readTides(text);
    readWind(text);
    readWeather(text);
    readMessages(text);
    std::ignore = parseStore(text);
    return 0;
}

} // namespace nautelo::test
