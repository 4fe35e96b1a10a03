/*
 * Checks the home board against known tides, sun times and dates by setting the test clock and
 * data, launching, and reading the texts that show. Clock, stored files and settings are put in
 * place before the launch that has to see them. The tides and sky helpers each join several labels
 * into one string, so a single comparison covers a whole row. Several tests launch twice, to tell
 * what is kept from what starts afresh.
 */
#include "support/AppDriver.h"

namespace nautelo::test {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* highlight = "#fecb44";

struct Board : AppTest {
    /// The two high waters, then the two low waters.
    std::string tides() const
    {
        std::string text;
        for (const std::string row : {"Haute", "HauteSecond", "Basse", "BasseSecond"})
            text +=
                app.text("today" + row + "_txt") + ' ' + app.text("metre" + row + "_txt") + ", ";
        return text;
    }

    // Sunrise, sunset and the moon's percentage. A day without a row in the sun table gives "- -
    // -".
    std::string sky() const
    {
        return app.text("lever_txt") + ' ' + app.text("coucher_txt") + ' '
               + app.text("percentage_txt");
    }
};

TEST_F(Board, ShowsTodaysTidesForNoumeaWithNoNetwork)
{
    app.setOnline(false);
    app.config.makerHost = deadOrigin;
    app.launchToHome();

    EXPECT_EQ(tides(), "08:09 1.54m, 19:24 1.32m, 01:14 0.35m, 14:07 0.79m, ");
    EXPECT_EQ(app.text("txtTitre"), "La marée est haute");
    EXPECT_EQ(app.settings().text(key::tideStatus), "La marée est haute");
    // The tide that the state line speaks of is the one highlighted; the low water stays white.
    EXPECT_EQ(app.property("todayHaute_txt", "color"), highlight);
    EXPECT_EQ(app.property("todayBasse_txt", "color"), "#ffffff");
    EXPECT_EQ(sky(), "- - -") << "the sun table starts in 2025";
    EXPECT_EQ(app.text("memberComboDate"), "lundi 30 dec 2024");
    EXPECT_EQ(app.text("dayTextField"), "30");
    EXPECT_EQ(app.settings().text(key::theDate), "30/12/2024");

    app.wait(75min);
    // 09:05 less 75 minutes puts the launch at about 07:50, some twenty minutes before the 08:09
    // high water.
    EXPECT_EQ(app.text("txt_heure"), "09:05");
}

TEST_F(Board, ALaterDayHasNoStateLineAndACityChangeReturnsToToday)
{
    app.launchToHome();
    app.pick("memberComboDate", "mercredi 01 jan 2025");
    EXPECT_EQ(app.text("txtTitre"), "");
    EXPECT_THAT(sky(), testing::MatchesRegex("05h1[34] 18h42 1.6%"));
    // The index counts days from today: the 30th is 0, the 31st is 1 and 1 January is 2.
    EXPECT_EQ(app.shared().selectedDate, 2);

    app.pick("memberCombo", "Hienghene");
    EXPECT_EQ(app.text("memberComboDate"), "lundi 30 dec 2024");
    EXPECT_EQ(app.shared().selectedDate, 0);
    EXPECT_EQ(app.shared().selectedCityID, "HIENGHENE");

    // The day is picked after the city, because a change of city goes back to today.
    app.pick("memberComboDate", "mardi 31 dec 2024");
    EXPECT_EQ(tides(), "07:02 1.31m, 17:35 1.41m, 00:04 0.26m, 12:06 0.91m, ");
}

TEST_F(Board, AnEarlierDayHasNoStateLineEither)
{
    // Eight o'clock is nine minutes from the 08:09 high water of the 30th. A state worked out from
    // the hour alone would call that tide high, so the day must count as well.
    app.clock.set(makeDate(2024, 12, 31), 8h);
    app.launchToHome();
    app.tap("showCal");
    app.tap("calendar/30");
    EXPECT_EQ(app.text("todayHaute_txt"), "08:09");
    EXPECT_EQ(app.text("txtTitre"), "");
    EXPECT_EQ(app.settings().text(key::tideStatus), "");
    EXPECT_EQ(app.property("todayHaute_txt", "color"), "#ffffff");
    app.picture("home-earlier-day");
}

TEST_F(Board, ADayThatTheSunTableLacksHasAMoonOfNoPhase)
{
    app.launchToHome();
    EXPECT_EQ(sky(), "- - -") << "the sun table starts in 2025";
    EXPECT_EQ(app.property("iMoon", "known"), "false");
    EXPECT_TRUE(app.shows("unknownMoon"));
    app.picture("home-unknown-moon");

    app.pick("memberComboDate", "mercredi 01 jan 2025");
    EXPECT_EQ(app.property("iMoon", "known"), "true");
    EXPECT_FALSE(app.shows("unknownMoon"));
}

TEST_F(Board, ATideAfterMidnightIsTheNextDays)
{
    app.settings().set(key::cityByDefault, "Hienghene");
    // The second low water listed for the 30th falls at 00:04 on the 31st. At 00:10 on the 30th it
    // is almost a day away, not six minutes past, so no state line may show.
    app.clock.set(makeDate(2024, 12, 30), 10min);
    app.launchToHome();
    EXPECT_EQ(app.text("todayBasseSecond_txt"), "00:04");
    EXPECT_TRUE(app.shows("nextDayBasseSecond"));
    EXPECT_EQ(app.text("txtTitre"), "");

    app.clock.set(makeDate(2024, 12, 30), 22h);
    app.launchToHome();
    // At 22:00 the same 00:04 low water is about two hours ahead, so the tide is falling.
    EXPECT_EQ(app.text("txtTitre"), "La marée baisse");
    app.picture("home-next-day");
}

TEST_F(Board, TheCityIsRememberedAndHeadsTheList)
{
    app.launchToHome();
    EXPECT_THAT(app.property("memberCombo", "entries"), testing::StartsWith("Noumea|Thio|Kone|"));
    EXPECT_FALSE(app.settings().isSet(key::cityByDefault));
    app.pick("memberCombo", "Koumac");
    const std::string koumac = tides();

    app.launchToHome();
    EXPECT_EQ(app.text("memberCombo"), "Koumac");
    EXPECT_EQ(tides(), koumac);
    // The city on show comes from the settings: the shared choice is empty after a new launch, yet
    // Koumac shows and heads the list.
    EXPECT_EQ(app.shared().selectedCityID, "");
    EXPECT_THAT(app.property("memberCombo", "entries"), testing::StartsWith("Koumac|Noumea|"));
    app.tap("memberCombo");
    app.picture("home-cities");
    app.pressBack();
    EXPECT_FALSE(app.shows("dropDownList"));
}

TEST_F(Board, ADropDownsListIsMadeAtItsFirstDropAndThenFollowsThePicks)
{
    app.launchToHome();
    // The drop-down, then two entries to pick in turn. The second pick tests a list that already
    // exists.
    const std::vector<std::vector<std::string>> picks = {
        {"memberCombo", "Koumac", "Poum"},
        {"memberComboDate", "mercredi 01 jan 2025", "lundi 30 dec 2024"},
    };
    for (const auto& pick : picks) {
        for (const auto& entry : {pick[1], pick[2]}) {
            app.pick(pick[0], entry);
            app.tap(pick[0]);
            // The entry just picked must carry the mark when the list drops again. Back then
            // closes the list for the next round.
            EXPECT_EQ(app.property("dropDownList/" + entry, "color"), "#17ffffff") << entry;
            EXPECT_EQ(app.property("dropDownList", "entries"), app.property(pick[0], "entries"));
            app.pressBack();
        }
    }
}

TEST_F(Board, ATablePortShowsItsRowAsWrittenAndNothingOfAnotherDay)
{
    // The row has no second low water, which must read "- -" and not be filled in from elsewhere.
    // The file is written before the launch.
    app.dataFolder.write("horaires3.xml", R"(<data-set version="5"><row>
        <date>30/12/2024</date><city>Poum</city><haute>18h45</haute><metreH>1,45</metreH>
        <basse>13h38</basse><metreB>1,04</metreB><haute2>07h58</haute2><metreH2>1,57</metreH2>
        <lever>05h15</lever><coucher>18h41</coucher><moon>0.320</moon><statut>1</statut>
        </row></data-set>)");
    app.launchToHome();
    EXPECT_THAT(app.text("disclaimer"), Not(HasSubstr("une heure")));

    app.pick("memberCombo", "Poum");
    // Hours and heights keep the table's own form, 18h45 and 1,45, and the evening tide stays
    // first as in the row. Only the moon changes, from 0.320 to 0.32%.
    EXPECT_EQ(tides(), "18h45 1,45m, 07h58 1,57m, 13h38 1,04m, - -, ");
    EXPECT_EQ(sky(), "05h15 18h41 0.32%");
    EXPECT_EQ(app.text("txtTitre"), "");
    EXPECT_EQ(app.property("todayHaute_txt", "color"), "#ffffff");
    EXPECT_THAT(app.text("disclaimer"), HasSubstr("une heure"));

    // The stored copy ends before that day, so the packaged one gives it.
    app.pick("memberComboDate", "mardi 31 dec 2024");
    EXPECT_EQ(tides() + sky(),
              "19h32 1,38m, 08h39 1,61m, 14h28 0,93m, 01h35 0,33m, 05h27 18h47 0.2%");
}

TEST_F(Board, ANewerSunTableOnTheServerWinsButNeverForAnEarlierPick)
{
    const auto sunTable = [](const std::string& version) {
        return "<data-set version='" + version
               + "'><row><date>01/01/2025</date><lever>05h00</lever>"
               + "<coucher>19h00</coucher><moon>100</moon><statut>0</statut></row></data-set>";
    };
    app.clock.set(makeDate(2025, 1, 1), 12h);
    app.web.serve("/soleil.xml", sunTable("1.4"));
    app.launchToHome();
    // Nothing is expected to change, so there is no text to wait for; the answer is just given
    // time to arrive. Version 1.4 must not replace the table in use, while 1.5 below must.
    letEventsPass();
    EXPECT_EQ(app.text("coucher_txt"), "18h42");

    app.web.serve("/soleil.xml", sunTable("1.5"));
    app.pick("memberCombo", "Thio");
    EXPECT_TRUE(app.untilText("coucher_txt", "19h00"));

    app.web.hold("/soleil.xml");
    app.pick("memberCombo", "Kuto");
    app.pick("memberCombo", "Kone");
    // Read while the server still holds its answer back. Once released, the late answer must leave
    // the sky of the last city picked as it is.
    const std::string kone = sky();
    app.web.release("/soleil.xml");
    letEventsPass();
    EXPECT_EQ(sky(), kone);
}

TEST_F(Board, AnyDayComesFromTheMonthPicker)
{
    app.clock.set(makeDate(2024, 12, 31), 12h);
    app.launchToHome();
    app.pick("memberCombo", "Touho");
    app.pick("memberComboDate", "dimanche 05 jan 2025");
    // Kept from the drop-down, to compare with the same day chosen in the month picker.
    const std::string fifth = tides();

    app.tap("showCal");
    app.picture("month-picker");
    app.tap("nM_mc");
    EXPECT_EQ(app.text("calendar/month_txt") + app.text("calendar/year_txt"), "jan 2025");
    // Places count from 0 on Monday, so a Wednesday is 2 and a Sunday is 6. The day after that
    // Sunday has place 7 and starts the second week.
    EXPECT_EQ(app.property("calendar/1", "place"), "2") << "a Wednesday";
    app.tap("calendar/5");
    EXPECT_FALSE(app.shows("calendar"));
    EXPECT_EQ(app.text("memberComboDate"), "05 jan 2025");
    EXPECT_EQ(tides(), fifth);
    EXPECT_THAT(*app.storage().read("stores/theCalendar.json"), HasSubstr("05 jan 2025"));

    app.pick("memberCombo", "Noumea");
    app.tap("showCal");
    // The picker reopens on January, where the last pick was made, so one step back gives December
    // 2024.
    app.tap("lM_mc");
    EXPECT_EQ(app.property("calendar/1", "place"), "6") << "a Sunday";
    EXPECT_EQ(app.property("calendar/2", "place"), "7");
    app.tap("calendar/30");
    EXPECT_EQ(app.text("memberComboDate"), "30/12/2024");
    EXPECT_EQ(app.text("todayHaute_txt"), "08:09");
    // With the clock on the 31st, the 30th lies before today, which has index 0.
    EXPECT_EQ(app.shared().selectedDate, -1);
}

TEST_F(Board, February2100HasTwentyEightDays)
{
    // 2100 divides by 100 but not by 400, so it is no leap year, although it divides by 4.
    app.clock.set(makeDate(2100, 2, 1), 12h);
    app.launchToHome();
    app.tap("showCal");
    EXPECT_TRUE(app.shows("calendar/28"));
    EXPECT_FALSE(app.shows("calendar/29"));
    app.tap("showCal");
    EXPECT_FALSE(app.shows("calendar"));
}

TEST_F(Board, TheMoonViewerStaysWithinTheYear)
{
    app.clock.set(makeDate(2026, 11, 18), 9h + 20min);
    app.launchToHome();
    app.tap("moonFull");
    // The month in the picture's name counts from 0, so November is 10.
    EXPECT_EQ(app.property("moonLoader", "source"), "moon2026_10");
    EXPECT_EQ(app.text("today_txt"), "mercredi 18 nov 2026");
    app.picture("moon-viewer");

    app.tap("calendar_moon/next");
    // The first tap reaches December and the second must stay there; the 31st moon below confirms
    // the month.
    app.tap("calendar_moon/next");
    EXPECT_EQ(app.text("calendar_moon/month_txt"), "dec");
    EXPECT_TRUE(app.shows("moonLoader/moon31"));
    app.tap("closeMoon");
    EXPECT_FALSE(app.shows("calendar_moon"));
}

TEST_F(Board, ReadsInBothLanguages)
{
    app.clock.set(makeDate(2027, 8, 18), 9h + 20min);
    app.launchToHome(Language::English);
    // Two labels joined with nothing between them.
    EXPECT_EQ(app.text("txtHaute") + app.text("txtBasse"), "High :Low :");
    EXPECT_EQ(app.text("memberComboDate"), "wednesday 18 august 2027");
    app.picture("home-english");

    app.launchToHome(Language::French);
    EXPECT_EQ(app.text("txtHaute") + app.text("txtBasse"), "Haute :Basse :");
    app.picture("home");
    app.pick("memberCombo", "Poum");
    app.picture("home-table-port");
}

} // namespace
} // namespace nautelo::test
