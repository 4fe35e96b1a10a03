#pragma once

#include "settings/Keys.h"

#include <array>

namespace nautelo {

/// The craft types on offer. The label is what is stored and what the relay is sent.
inline constexpr std::array<std::string_view, 14> craftTypes{
    "Annexe",
    "Kayak",
    "Kite surf",
    "Petite Pêche professionnelle",
    "Plaisance à moteur - de 8m",
    "Plaisance à moteur + de8m",
    "Plaisance à voile",
    "Voile légère",
    "Windsurf",
    "Surf",
    "Paddle",
    "Va'a",
    "Véhicule nautique à moteur",
    "autre loisir nautique",
};

/// Whether an alert would say who is calling: a name and a phone number.
bool isProfileComplete(const Store& settings);

std::string digitsOf(std::string_view text);

/// The text of a phone field, on either side of the caret.
struct PhoneText {
    std::string head;
    std::string tail;
};

/// What a phone field shows once the user has changed it from `before` to `edited`. Of what was
/// entered only digits are taken, in pairs joined by dots, up to eight characters in all.
PhoneText onPhoneInput(std::string_view before, PhoneText edited);

} // namespace nautelo
