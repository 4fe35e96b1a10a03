/*
 * Checks number formatting and parsing, local time, URL variable coding and listener notification
 * through plain calls, with no device or network involved. Each test stands alone, so their order
 * does not matter.
 */
#include "common/Calendar.h"
#include "common/Numbers.h"
#include "common/Signal.h"
#include "common/Url.h"

#include <gtest/gtest.h>

namespace nautelo {
namespace {

using namespace std::chrono_literals;

TEST(Numbers, AreWrittenInTheirShortestPlainForm)
{
    // Minus zero must lose its sign and 1e-5 must not come out in exponent form. A NaN is still
    // written as text, although the reading test refuses "nan".
    const std::pair<double, const char*> cases[] = {
        {1.5, "1.5"},         {1, "1"},          {-0.03, "-0.03"},  {-0.0, "0"},
        {-22.276, "-22.276"}, {1e-5, "0.00001"}, {0.0 / 0.0, "NaN"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(shortestDecimal(value), text);
    EXPECT_EQ(fixedDecimal(166, 6), "166.000000");
}

TEST(Numbers, AreReadOnlyFromAWholeFiniteNumber)
{
    EXPECT_EQ(parseNumber(" -0.05\n"), -0.05);
    EXPECT_EQ(parseInteger("+05"), 5);
    for (const char* text : {"", "-", "1,5", "12m", "nan", "inf", "1e999", "+-1"})
        EXPECT_EQ(parseNumber(text), std::nullopt) << text;
}

TEST(Calendar, LocalTimeCrossesMidnightWithTheOffset)
{
    // 13:05:59 UTC on 31 December is 00:05:59 on 1 January in Nouméa, eleven hours ahead. The
    // expected "00:05" shows that the seconds are dropped, not rounded up.
    const Instant instant = std::chrono::sys_days(makeDate(2024, 12, 31)) + 13h + 5min + 59s;
    const LocalTime local = localTime(instant, noumeaUtcOffset);
    EXPECT_EQ(local.date, makeDate(2025, 1, 1));
    EXPECT_EQ(clockText(local.time), "00:05");
}

TEST(UrlVariables, SurviveTheRoundTrip)
{
    const std::string awkward = "Noé & Léa + 100% = \"oui\"";
    const auto decoded = UrlVariables::decode(encodeVariables({{"nom", awkward}, {"vide", ""}}));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->text("nom"), awkward);
    EXPECT_TRUE(decoded->has("vide"));
}

TEST(UrlVariables, ForgiveStrayEscapesButNotProse)
{
    // The leading "&" adds no variable, "%2" lacks its second digit and so stays as text, and the
    // final newline is not part of b.
    EXPECT_EQ(UrlVariables::decode("&a=x+y%2&b=50%zz=\n")->text("a"), "x y%2");
    EXPECT_EQ(UrlVariables::decode("&a=x+y%2&b=50%zz=\n")->text("b"), "50%zz=");
    EXPECT_FALSE(UrlVariables::decode("<html>Not found</html>"));
}

TEST(Signal, SkipsAListenerDroppedDuringTheNotification)
{
    Signal<int> signal;
    int heard = 0;
    // Declared before the first listener, whose lambda captures it by reference and resets it in
    // mid-notification.
    Subscription second;
    const Subscription first = signal.subscribe([&](int value) {
        heard += value;
        second.reset();
    });
    second = signal.subscribe([&](int) { ADD_FAILURE(); });
    signal.notify(2);
    EXPECT_EQ(heard, 2);
}

} // namespace
} // namespace nautelo
