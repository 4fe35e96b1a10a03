/*
 * Checks the caller's profile and reformats the phone field on each edit.
 */
#include "reports/Profile.h"

#include <algorithm>
#include <utility>

namespace nautelo {

bool isProfileComplete(const Store& settings)
{
    return !settings.text(key::user_name).empty() && !settings.text(key::phoneNumber_user).empty();
}

std::string digitsOf(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
    return digits;
}

PhoneText onPhoneInput(std::string_view before, PhoneText edited)
{
    constexpr std::size_t maxLength = 8;
    auto& [head, tail] = edited;

    // An edit leaves the caret behind what it entered, so that is whatever is new in the head.
    before.remove_suffix(std::min(tail.size(), before.size()));
    // From "12.34", typing 5 gives the head "12.345": the new part is "5", and the result is
    // "12.34.5". A deletion leaves nothing new, so the text stays as edited.
    const auto firstNew = std::ranges::mismatch(head, before).in1;
    const std::string entered(firstNew, head.end());
    head.erase(firstNew, head.end());

    for (const char digit : digitsOf(entered)) {
        const auto length = head.size() + tail.size();
        if (length >= maxLength)
            break;
        // When a pair is full, the tail moves ahead of the dot: typing 3 between 1 and 2 gives
        // "12.3", with the caret at the end.
        if (length == 2 || length == 5)
            head += std::exchange(tail, {}) + '.';
        head += digit;
    }
    return edited;
}

} // namespace nautelo
