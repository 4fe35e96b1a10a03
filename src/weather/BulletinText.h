#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace nautelo {

// What the readers of the maker's plain texts share.

/// A bulletin has a few kB, and all of it is laid out at once.
inline constexpr std::int64_t maxBulletinBytes = 128 << 10;

/// The text with a comma for each line feed.
std::string joinLines(std::string_view text);

/// What follows the first `mark`, up to the nearest of `ends` or to the end of the text. Unset when
/// the mark is absent. An empty end is none.
std::optional<std::string_view> textAfter(std::string_view text, std::string_view mark,
                                          std::initializer_list<std::string_view> ends);

/// Whether the text of "bms.txt" is a special bulletin in force, rather than word that none is.
bool isSpecialBulletinCurrent(std::string_view text);

} // namespace nautelo
