/*
 * Gives short texts to the guide reader, the season reader and the typography functions and checks
 * the blocks, errors and characters that come out. Errors are compared by a part of their message,
 * which names the line to correct where there is one.
 */
#include "guides/GuideReader.h"

#include "guides/FishingSeasons.h"
#include "guides/Typography.h"

#include <gmock/gmock.h>

namespace nautelo::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(GuideReader, JoinsWrappedLinesAndGroupsLinesOfOneKind)
{
    const auto common = readGuide("= notice | Notice\n~ Indicatif");
    const auto guide = readGuide("; comment\r\n= 1 | Titre\r\nUn\r\ndeux\r\n\r\nTrois\r\n"
                                 "# Liste\r\n- a\r\n  b\r\n- c\r\n@include notice\r\nFin",
                                 *common);
    ASSERT_TRUE(guide) << guide.error().message;

    std::vector<std::string> blocks;
    for (const GuideBlock& block : guide->pages.at("1").blocks) {
        blocks.emplace_back();
        // Each line is put in brackets, so "[a b][c]" means one block of two lines, the first of
        // them joined from two lines of the text.
        for (const auto& line : block.lines)
            blocks.back() += '[' + line.front() + ']';
    }
    EXPECT_THAT(blocks,
                ElementsAre("[Un deux]", "[Trois]", "[Liste]", "[a b][c]", "[Indicatif]", "[Fin]"));
}

TEST(GuideReader, TellsWhoeverEditsAGuideWhatIsWrong)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Texte", "line 1: text before the first page"},
        {"= 1", "line 1: a page starts with"},
        {"= 1 | A\n= 1 | B", "line 2: a second page 1"},
        {"= 1 | A\n| a | b\n| c", "line 3: the row has not as many cells"},
        {"= 1 | A\n- a | b", "line 2: too many fields"},
        {"= 1 | A\n@pictur x", "line 2: cannot read @pictur"},
        {"= 1 | A\n@include x", "line 2: no common passage"},
        {"= 1 | A\n@link x", "line 2: a control has"},
        {"= 1 | A\n@link x |", "line 2: unknown target"},
        {"= 1 | A\n@foot x | page", "line 2: unknown target"},
        {"= 1 | A\n@foot x | page 2", "x leads to the missing page 2"},
    };
    for (const auto& [text, message] : cases) {
        const auto guide = readGuide(text);
        ASSERT_FALSE(guide) << text;
        EXPECT_THAT(guide.error().message, HasSubstr(message));
    }
    for (const auto* season : {"A | a | a | p | 0 | 2 |", "A | a | a | p | 1 | 13 |", "A | 1 | 2"})
        EXPECT_FALSE(readFishingSeasons(season)) << season;
}

TEST(Typography, SetsFrenchAndLetsNoMarkupThrough)
{
    // No-break spaces go inside the quotation marks, before the colon and question mark, between
    // groups of digits and before the unit. The space after the colon stays an ordinary one, so
    // the line can break there.
    EXPECT_EQ(typeset("l'« îlot » : 1 000 m ?"),
              "l’«\u00A0îlot\u00A0»\u00A0: 1\u00A0000\u00A0m\u00A0?");
    EXPECT_EQ(styled("**a** *b* <img> & 2 m*"), "<b>a</b> <i>b</i> &lt;img> &amp; 2&nbsp;m*");
}

} // namespace
} // namespace nautelo::test
