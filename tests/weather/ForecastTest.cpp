/*
 * Checks how a marine forecast becomes display text, from XML through readMarineForecast to the
 * cells of forecastColumn, and from one hourly record to the home line. An absent or unusable
 * value shows as a dash, or as an empty text for the weather code, and leaves the values beside it
 * standing.
 */
#include "weather/ForecastPoints.h"
#include "weather/ForecastTexts.h"

#include <gtest/gtest.h>

namespace nautelo::test {
namespace {

MarineForecast forecastOf(const std::string& weather)
{
    return *readMarineForecast("<data><weather>" + weather + "</weather></data>");
}

std::string windLine(const std::string& kmph, Language language = Language::French)
{
    const HourlyForecast hourly{.windspeedKmph = kmph,
                                .winddir16Point = "ESE",
                                .swellHeight_m = "1.5",
                                .swellPeriod_secs = "9",
                                .swellDir16Point = "S"};
    return weatherLineTexts(hourly, language).windAndSwell;
}

TEST(Forecast, TheHomeLineGivesWholeKnotsAndAMissingSpeedIsNoCalm)
{
    // Speeds are divided by 1.852 and rounded to the nearest knot: 20 km/h is 10.80 and shows 11,
    // while 25 km/h is 13.499 and shows 13.
    EXPECT_EQ(windLine("20"), "Vent : ESE 11 noeuds\nHoule : 1.5 m à 9 sec - S");
    EXPECT_EQ(windLine("25", Language::English), "Wind : ESE 13 knot\nSwell : 1.5 m at 9 sec - S");
    EXPECT_TRUE(windLine("0").starts_with("Vent : ESE 0 noeuds"));
    EXPECT_TRUE(windLine("").starts_with("Vent : ESE - noeuds"));
}

TEST(Forecast, TheHomeLineWritesALackingValueAsADash)
{
    const WeatherLineTexts texts = weatherLineTexts({.windspeedKmph = "N/A"}, Language::French);
    EXPECT_EQ(texts.air, "-");
    EXPECT_EQ(texts.water, "-");
    EXPECT_EQ(texts.windAndSwell, "Vent : - - noeuds\nHoule : - m à - sec - -");
}

TEST(Forecast, AValueThatIsNotOfItsKindCountsAsLacking)
{
    // Four fillers put the wind entry at index 5, the one that windAtThree reads, and leave
    // windAtNoon with nothing.
    const std::string fourEntries = "<hourly/><hourly/><hourly/><hourly/>";
    const auto forecast = forecastOf(
        "<date>2024-02-30</date><maxtempC> <![CDATA[28]]> </maxtempC><mintempC>N/A</mintempC>"
        "<hourly><weatherCode>../../x</weatherCode><swellHeight_m>-9999</swellHeight_m></hourly>"
        + fourEntries
        + "<hourly><windspeedKmph>1e300</windspeedKmph><winddir16Point>SE</winddir16Point></"
          "hourly>");
    // 30 February does not exist and 1e300 is a number but no usable speed, so both give a dash,
    // while the direction SE stays. Column 2 asks for a day that the XML does not hold.
    const ForecastColumn column = forecastColumn(forecast, 0);
    EXPECT_EQ(column.maxTemperature, "28 °C");
    EXPECT_EQ(column.weatherCode, "");
    EXPECT_EQ(column.windAtThree, "- nd SE");
    for (const auto& cell : {column.date, column.minTemperature, column.humidity, column.windAtNoon,
                             column.swell, forecastColumn(forecast, 2).maxTemperature})
        EXPECT_EQ(cell, "-");
}

TEST(Forecast, HomeHasPointsOfItsOwnForPoumAndProny)
{
    // Latitude and longitude are joined by %20, an encoded blank.
    EXPECT_EQ(homeForecastPoint("Poum"), "-20.22729%20164.032691");
    EXPECT_EQ(homeForecastPoint("Prony"), "-22.320441%20166.825629");
    EXPECT_EQ(homeForecastPoint("Kone"), "-21.069038%20164.796879");
    EXPECT_EQ(homeForecastPoint(""), "-22.263915%20166.448731");
}

} // namespace
} // namespace nautelo::test
