/*
 * Checks how the text of a weather bulletin is cut into titled HTML parts, and how a list of
 * pictures is read into three paths. The hour passed with the date picks the edition, which
 * changes at 5:00, 11:00 and 16:00, and with it the headings that are looked for. The date turns
 * tomorrow and the days after it into French day names, used both to find headings and to write
 * titles. Comparing whole maps makes a stray field fail as surely as a wrong one.
 */
#include "weather/TextBulletin.h"

#include "weather/ImagesList.h"

#include <gtest/gtest.h>

namespace nautelo::test {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using enum BulletinField;
using Fields = std::map<BulletinField, std::string>;

const Date saturday = makeDate(2025, 1, 4);

std::string titled(const std::string& title, const std::string& part)
{
    return "<font color='#0033CC'><u>" + title + "</u></font>" + part;
}

TEST(TextBulletin, TheMorningEditionNamesTomorrowAcrossTheWeeksEnd)
{
    const std::string text = "Ce matin : A jusqu'à dimanche\nCet après-midi : B\r\n"
                             "Aperçu pour dimanche et lundi :\nDimanche, C\nLundi, D\nTendance E";
    // The colon of "Ce matin :" goes into the title, but the comma after a day stays with the
    // part: "Dimanche, C" splits into "Dimanche " and ", C". The "dimanche" that ends the
    // morning's sentence cuts nothing, and the "Aperçu pour" line lands in no field.
    const Fields expected{{Morning, titled("Ce matin :", " A jusqu'à dimanche")},
                          {Afternoon, titled("Cet après-midi :", " B")},
                          {TomorrowMorning, titled("Dimanche ", ", C")},
                          {AfterTomorrow, titled("Lundi ", ", D")},
                          {Trend, titled("Tendance pour ", " E")}};
    for (const TimeOfDay time : {5h + 0min, 10h + 59min}) {
        const auto bulletin = readTextBulletin(text, {saturday, time});
        EXPECT_EQ(bulletin.fields, expected);
        EXPECT_FALSE(bulletin.box4_visible);
    }
    EXPECT_EQ(readTextBulletin(text, {saturday, 4h + 59min}).fields, Fields{});
    // The flag depends on the text as well as the hour: the full morning bulletin above clears it,
    // this short one in the same edition does not.
    EXPECT_TRUE(readTextBulletin("Ce matin : A", {saturday, 8h}).box4_visible);
}

TEST(TextBulletin, TheLaterEditionsSplitTomorrowAndNameTheTwoDaysAfterIt)
{
    // No line break stands between "mardi :" and "Lundi", yet Lundi must still be found as a
    // heading.
    const std::string rest = "Demain matin : C\nDemain après-midi : D\n"
                             "Aperçu pour lundi et mardi :Lundi, E\nMardi, F\nTendance G";
    Fields expected{{Afternoon, titled("Cet après-midi :", " A")},
                    {Night, titled("Cette nuit ", " : B")},
                    {TomorrowMorning, titled("Dimanche matin", " : C")},
                    {TomorrowAfternoon, titled("Dimanche après-midi", " : D")},
                    {AfterTomorrow, titled("Lundi ", ", E")},
                    {ThirdDay, titled("Mardi ", ", F")},
                    {Trend, titled("Tendance pour ", " G")}};
    for (const TimeOfDay time : {11h + 0min, 15h + 59min}) {
        const auto bulletin = readTextBulletin("Cet après-midi : A\nLa nuit prochaine : B\n" + rest,
                                               {saturday, time});
        EXPECT_EQ(bulletin.fields, expected);
        EXPECT_TRUE(bulletin.box4_visible);
    }

    // The evening edition has no afternoon, and its fixed titles bring a colon while the part
    // keeps its own, so "Cette nuit :" is followed by " : B". The map is edited in place, so this
    // must come after the loop above.
    expected.erase(Afternoon);
    expected[Night] = titled("Cette nuit :", " : B");
    expected[TomorrowMorning] = titled("Demain matin :", " : C");
    expected[TomorrowAfternoon] = titled("Demain après-midi :", " : D");
    for (const TimeOfDay time : {16h + 0min, 23h + 59min})
        EXPECT_EQ(readTextBulletin("Cette nuit : B\n" + rest, {saturday, time}).fields, expected);
}

TEST(TextBulletin, APartEndsAtTheNextMarkOrItsOwnAndNeedsItsWholeHeading)
{
    const Fields expected{{Morning, titled("Ce matin :", " A ")},
                          {Afternoon, titled("Cet après-midi :", " C Dimanche D")}};
    // The tag vanishes and leaves "A Ce matin : B", where the repeated heading ends the first
    // part; hence " A " with its last blank, and B is dropped. "Dimanche D", in mid-line and
    // without a comma, remains plain text of the afternoon.
    const auto text =
        "Ce matin : A<img src='/etc/passwd'> Ce matin : B Cet après-midi : C Dimanche D";
    EXPECT_EQ(readTextBulletin(text, {saturday, 8h}).fields, expected);
}

TEST(TextBulletin, BlankLinesBetweenParagraphsMakeOneBreakAndNoneAtTheEnds)
{
    // One line break or several between two paragraphs give one such pair, and a line holding just
    // blanks and a tab counts as empty. Breaks after a heading shrink to one blank, and those
    // before the next heading disappear. A heading with nothing after it still gets its field,
    // with an empty part.
    constexpr auto paragraph = "<br><br>";
    const std::pair<std::string, Fields> cases[] = {
        {"Ce matin :\n\nA côte Est.\n\n\nL'alizé B.\n\nCet après-midi : C\n\n",
         {{Morning, titled("Ce matin :", " A côte Est." + (paragraph + "L'alizé B."s))},
          {Afternoon, titled("Cet après-midi :", " C")}}},
        {"Ce matin :\r\n\r\nA.\r\n \t\r\nB.\r\n\r\nCet après-midi :\r\nC\r\n",
         {{Morning, titled("Ce matin :", " A." + (paragraph + "B."s))},
          {Afternoon, titled("Cet après-midi :", " C")}}},
        {"Ce matin : A\nB\nCet après-midi :\nC\nDimanche,\n\nC\n\nLundi,\r\nD\n\nTendance\n\nE\n",
         {{Morning, titled("Ce matin :", " A" + (paragraph + "B"s))},
          {Afternoon, titled("Cet après-midi :", " C")},
          {TomorrowMorning, titled("Dimanche ", ", C")},
          {AfterTomorrow, titled("Lundi ", ", D")},
          {Trend, titled("Tendance pour ", " E")}}},
        {"Ce matin :\n\n", {{Morning, titled("Ce matin :", "")}}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(readTextBulletin(text, {saturday, 8h}).fields, expected) << text;
}

TEST(TextBulletin, ANamedDayCutsOnlyWhereItIsAHeading)
{
    const Date monday = makeDate(2025, 1, 6);
    // On a Monday the headings sought are Mardi and Mercredi. Both also occur with a capital
    // inside a sentence, as "Mardi matin" and "Mercredi matin,", and must not cut there; only the
    // ones that begin a line do.
    const auto text = "Ce matin : A\nCet après-midi : B jusqu'à Mardi matin\nMardi, alizé 20 "
                      "noeuds. Mercredi matin, "
                      "mollissant.\nMercredi, vent faible 5 à 10 noeuds, mer belle.\n"
                      "Tendance : Jeudi, calme";
    const Fields expected{
        {Morning, titled("Ce matin :", " A")},
        {Afternoon, titled("Cet après-midi :", " B jusqu'à Mardi matin")},
        {TomorrowMorning, titled("Mardi ", ", alizé 20 noeuds. Mercredi matin, mollissant.")},
        {AfterTomorrow, titled("Mercredi ", ", vent faible 5 à 10 noeuds, mer belle.")},
        {Trend, titled("Tendance pour ", " : Jeudi, calme")}};
    EXPECT_EQ(readTextBulletin(text, {monday, 8h}).fields, expected);
}

TEST(TextBulletin, ANoBreakSpaceBeforeAColonIsABlank)
{
    const std::string text = "Cet après-midi\u00A0: A\nLa nuit prochaine\u202F: B\n"
                             "Demain matin\u00A0: C\nDemain après-midi\u202F: D\n"
                             "Aperçu pour lundi et mardi\u00A0:\nLundi, E\nMardi, F";
    // Where the title has its own colon, the no-break space and colon of the text are swallowed.
    // Where it has none, as in "Cette nuit ", they stay in the part, and the space keeps its exact
    // character.
    const Fields expected{{Afternoon, titled("Cet après-midi :", " A")},
                          {Night, titled("Cette nuit ", "\u202F: B")},
                          {TomorrowMorning, titled("Dimanche matin", "\u00A0: C")},
                          {TomorrowAfternoon, titled("Dimanche après-midi", "\u202F: D")},
                          {AfterTomorrow, titled("Lundi ", ", E")},
                          {ThirdDay, titled("Mardi ", ", F")}};
    EXPECT_EQ(readTextBulletin(text, {saturday, 12h}).fields, expected);
    // The escape takes exactly four hex digits, so the last A is the bulletin's text. A no-break
    // space after the colon is kept as it is.
    EXPECT_EQ(readTextBulletin("Ce matin\u202F:\u00A0A", {saturday, 8h}).fields,
              (Fields{{Morning, titled("Ce matin :", "\u00A0A")}}));
}

TEST(ImagesList, GivesOnlyPathsThatBeginWithASlash)
{
    // A path that is absent or does not begin with a slash leaves an empty text in its own
    // position, so /c stays third. Blanks round a value and the punctuation after it are dropped,
    // but the dot inside "/a.png" is not.
    const std::pair<const char*, PicturePaths> cases[] = {
        {"image1_noumea = /a.png\n\r.,image2_noumea = /b.png. image3_noumea = /c.png\n",
         {"/a.png", "/b.png", "/c.png"}},
        {"image1_noumea = /a.png. image3_noumea = /c.png", {"/a.png", "", "/c.png"}},
        {"image1_noumea = @evil.test/a. image2_noumea = .evil.test/b. image3_noumea =  /c ",
         {"", "", "/c"}},
        {"", {}},
    };
    for (const auto& [list, paths] : cases)
        EXPECT_EQ(readImagesList(list), paths) << list;
}

} // namespace
} // namespace nautelo::test
