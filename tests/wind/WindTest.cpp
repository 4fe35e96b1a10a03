/*
 * Checks the way of a wind forecast from the service's script reply to the days on display and
 * into the cache. parseWindReply fills a WindWeek with tides, three-hourly entries and spot data;
 * interpolateWind then reads the forecast and fills the days, so it has to run after parsing and
 * before a test looks at week.days. The unit conversions are checked on their own at the end.
 */
#include "common/Url.h"
#include "support/FakePeripherals.h"
#include "support/services/WindService.h"
#include "wind/WindUtils.h"
#include "wind/WindWeek.h"

#include <gmock/gmock.h>

#include <cmath>

namespace nautelo::test {
namespace {

using testing::ElementsAre;

/// Monday 30 December 2024, 00:00 in Nouméa.
constexpr double midnight = 1735477200;

WindWeek interpolated(const std::vector<std::pair<double, double>>& speedsAndDirections)
{
    WindWeek week;
    // std::exchange hands out the current time and moves it on three hours, so the entries fall at
    // 0:00, 3:00, 6:00 and so on. Gusts are twice the speed, which makes their interpolated values
    // easy to foresee.
    for (double time = midnight; const auto& [speed, direction] : speedsAndDirections) {
        week.forecast.emplace_back(Record{{"timestamp", std::exchange(time, time + 3 * 3600)},
                                          {"windSpeed", speed},
                                          {"windGust", 2 * speed},
                                          {"windDirection", direction}});
    }
    RecordedOutput debug;
    interpolateWind(week, noumeaUtcOffset, debug);
    return week;
}

std::vector<std::string> column(const Value& day, std::string_view field)
{
    std::vector<std::string> texts;
    for (const auto& entry : day["detailed"].list())
        texts.push_back(entry[field].text());
    return texts;
}

TEST(WindReply, ReadsAnyOrderOfMembersAndAnyName)
{
    const std::string spot = R"("spotInfo":{"name":"Anse \u00e9 & 50%25 = é"})";
    // The list is JSON inside a JSON string, so it is parsed twice, whereas spotInfo is a plain
    // nested object. The name holds both "%25" and "=": a plain reply must not be percent-decoded,
    // and only the first equals sign ends the variable's name.
    const std::string data = R"("data":"[{\"timestamp\":1,\"windSpeed\":2.5}]")";
    const Value spotInfo = Record{{"name", "Anse é & 50%25 = é"}};
    const ValueList forecast{Record{{"timestamp", 1}, {"windSpeed", 2.5}}};

    const auto coastal =
        parseWindReply("window.a = {\"id\":4,\r\n" + spot + R"(,"tides":"[{\"h\":1}]",)" + data
                       + R"(,"model":"x"};)");
    ASSERT_TRUE(coastal);
    EXPECT_EQ(*coastal,
              (WindWeek{{Record{{"h", 1}}}, forecast, Record{{"id", 4}, {"spotInfo", spotInfo}}}));

    // Inland spots have an empty array for the tides, or no such member, instead of a string; both
    // must give an empty list.
    for (const auto& members : {spot + R"(,"tides":[],)" + data, data + ',' + spot}) {
        const auto inland = parseWindReply("window.a={" + members + '}');
        ASSERT_TRUE(inland) << members;
        EXPECT_EQ(*inland, (WindWeek{{}, forecast, Record{{"spotInfo", spotInfo}}}));

        const auto encoded = parseWindReply("a=" + percentEncode('{' + members + '}'));
        EXPECT_TRUE(encoded && *encoded == *inland);
    }
}

TEST(WindReply, RefusesWhatHoldsNoForecast)
{
    // A damaged tides string refuses the whole reply even though its data is sound. The million
    // open brackets must end in a refusal too, not in a stack used up by nested parsing; the
    // message prints just the first 40 characters.
    for (const std::string& reply : std::vector<std::string>{
             "", "<html>", "a=[]", "a={}", R"(a={"data":"[]"})", R"(a={"data":"[{\"a\":"})",
             R"(a={"tides":"{","data":"[{}]"})", "a=" + std::string(1'000'000, '[')})
        EXPECT_FALSE(parseWindReply(reply)) << reply.substr(0, 40);
}

TEST(WindInterpolation, InsertedEntriesLieBetweenTheirOwnEntryAndTheNext)
{
    const auto week = interpolated({{3, 320}, {6, 350}, {9, 20}, {12, 50}, {15, 80}});
    const Value& day = week.days.at(0);
    // The inserted speeds fit a Catmull-Rom curve in which the first entry also serves as its own
    // predecessor: one hour after 3, with 6 and 9 to come, it gives 3.78 where a straight line
    // gives 4. The last two gaps get no inserted hours, so five entries make nine.
    EXPECT_THAT(column(day, "windSpeed"),
                ElementsAre("3", "3.78", "4.89", "6", "7.00", "8.00", "9", "12", "15"));
    EXPECT_EQ(column(day, "windGust")[4], "14.00");
    // Directions cross north the short way: from 350 to 20 they pass 0 and 10, not 230.
    EXPECT_THAT(column(day, "windDirection"),
                ElementsAre("320", "328", "339", "350", "0", "10", "20", "50", "80"));
    EXPECT_EQ(day["detailed"].at(5)["timestamp"].number(), midnight + 5 * 3600);

    // Between two calm entries with 9 on either side the curve dips to -1 after one hour, so the
    // speed has to be held at zero.
    const auto lull = interpolated({{9, 0}, {0, 0}, {0, 0}, {9, 0}, {9, 0}});
    EXPECT_EQ(column(lull.days.at(0), "windSpeed")[4], "0.00");
    EXPECT_EQ(column(interpolated({{1, 0}, {2, 0}, {3, 0}}).days.at(0), "windSpeed").size(), 3);
}

TEST(WindInterpolation, TheHoursBesideANullHaveNoValueForItsField)
{
    // The service writes a value that it lacks as null, here the third entry's gust and the fifth's
    // direction.
    auto reply = windReply("id", "375927", makeDate(2024, 12, 30));
    for (const auto& [field, entry] : {std::pair{"windGust", 2}, {"windDirection", 4}}) {
        const std::string name = R"(\")" + std::string(field) + R"(\":)";
        std::size_t at = 0;
        // Each turn moves just past the next occurrence of the name, so after entry + 1 turns the
        // position is at the value to replace. The name carries backslashes because it sits inside
        // the string of data.
        for (int skipped = 0; skipped <= entry; ++skipped)
            at = reply.find(name, at) + name.size();
        reply.replace(at, reply.find_first_of(",}", at) - at, "null");
    }
    auto week = *parseWindReply(reply);
    RecordedOutput debug;
    interpolateWind(week, noumeaUtcOffset, debug);

    // Entries 6 and 12 are the service's third and fifth; two inserted hours follow each entry.
    const auto& entries = week.days.at(0)["detailed"].list();
    ASSERT_EQ(entries.at(6)["timestamp"].number(), week.forecast.at(2)["timestamp"].number());
    for (std::size_t index = 0; index < entries.size(); ++index) {
        for (const auto& [field, entry] : {std::pair{"windGust", 6}, {"windDirection", 12}}) {
            // For the gust this covers indices 4 to 8. Hours 1, 2, 10 and 11 have the null as an
            // outer neighbour of their curve and must still have a value. Adding 2 on the left
            // avoids an unsigned subtraction that would wrap below zero.
            const bool beside = index + 2 >= std::size_t(entry) && index <= std::size_t(entry) + 2;
            EXPECT_EQ(std::isnan(entries[index][field].number()), beside)
                << field << ' ' << index << ": " << entries[index][field].text();
            EXPECT_NE(entries[index][field].text(), "NaN") << field << ' ' << index;
        }
        EXPECT_FALSE(std::isnan(entries[index]["windSpeed"].number())) << index;
    }
}

TEST(WindInterpolation, DaysAreCutAtTheDevicesMidnightAndSurviveTheCache)
{
    auto week = *parseWindReply(windReply("id", "375927", makeDate(2024, 12, 30)));
    week.forecast.emplace_back(Record{{"timestamp", "soon"}});
    RecordedOutput debug;
    interpolateWind(week, std::chrono::hours(1), debug);

    // Midnight in Nouméa is 13:00 UTC the day before, hence 14:00 at this offset, which leaves 10
    // hours of 29 December. The entry with the unreadable timestamp forms a last day of its own.
    EXPECT_EQ(week.days.at(0)["date"], "Sun Dec 29 2024");
    EXPECT_EQ(week.days.at(0)["detailed"].list().size(), 10);
    EXPECT_EQ(week.days.at(3)["date"], "Wed Jan 1 2025");
    EXPECT_EQ(week.days.at(3)["detailed"].list().size(), 24);
    EXPECT_EQ(week.days.list().back()["date"], "Invalid Date");

    const XMLSerializer serializer(windCacheTypes());
    const auto cached = serializer.toXML(windWeekAsValue(week));
    EXPECT_THAT(cached, testing::HasSubstr("<wind.model.DayData>"));
    EXPECT_TRUE(*windWeekFromValue(*serializer.fromXML(cached)) == week);
    // The fourth list should hold days, so a bare number in it makes the cached value unusable.
    EXPECT_FALSE(windWeekFromValue(ValueList{ValueList(), ValueList(), Record(), ValueList{1}}));
}

TEST(WindUnits, KnotsAndCompassPoints)
{
    EXPECT_EQ(WindUtils::meters2knots(10), 19.44);
    // Sectors are 22.5 degrees wide and own their lower edge: 11.25 is already NNE. Values outside
    // the circle are not wrapped, or 400 would be NE and -50 NW; like NaN they give N.
    for (const auto& [degrees, point] : std::vector<std::pair<double, std::string>>{{11.24, "N"},
                                                                                    {11.25, "NNE"},
                                                                                    {112, "ESE"},
                                                                                    {191.25, "SSW"},
                                                                                    {348.74, "NNW"},
                                                                                    {348.75, "N"},
                                                                                    {-50, "N"},
                                                                                    {400, "N"},
                                                                                    {NAN, "N"}})
        EXPECT_EQ(WindUtils::degree2Compass(degrees), point) << degrees;
}

} // namespace
} // namespace nautelo::test
