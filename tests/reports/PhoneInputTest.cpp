/*
 * Runs edits of a phone number field, each given as the text before and the text and caret after,
 * and compares the reformatted text and the caret's new place.
 */
#include "reports/Profile.h"

#include <gtest/gtest.h>

namespace nautelo::test {
namespace {

TEST(PhoneInput, DigitsGoInPairsAndDeletingReformatsNothing)
{
    // "|" is the caret.
    const struct {
        // A digit typed inside "12" goes to the end, and the caret with it. Once eight digits are
        // held, another is dropped and the caret steps back.
        std::string before, edited, shown;
    } cases[] = {
        {"12", "123|", "12.3|"},
        {"12.", "12.3|", "12.3|"},
        {"12", "12é|", "12|"},
        {"12", "12.|", "12|"},
        {"12", "19|2", "12.9|"},
        {"11", "111|", "11.1|"},
        {"12.34.56", "12.34.567|", "12.34.56|"},
        {"12.34.56", "19|2.34.56", "1|2.34.56"},
        {"12.34.56", "12|34.56", "12|34.56"},
        {"12.34.56", "9|", "9|"},
        {"123456", "123456789|", "12345678|"},
        {"", "77 12 34|", "77.12.34|"},
    };
    for (const auto& [before, edited, shown] : cases) {
        const auto caret = edited.find('|');
        const auto [head, tail] =
            onPhoneInput(before, {edited.substr(0, caret), edited.substr(caret + 1)});
        EXPECT_EQ(head + '|' + tail, shown) << before << " edited to " << edited;
    }
}

} // namespace
} // namespace nautelo::test
