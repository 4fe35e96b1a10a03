#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nautelo {

/// The text without the white space at either end.
std::string_view trimmed(std::string_view text);

bool contains(std::string_view text, std::string_view part);

/// Whether the text is one or more of the digits 0 to 9 and nothing else.
bool isDigits(std::string_view text);

/// The pieces between separators, empty ones included. They point into `text`.
std::vector<std::string_view> split(std::string_view text, std::string_view separator);

std::string join(std::span<const std::string> pieces, std::string_view separator);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Case changes touch ASCII letters only.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

} // namespace nautelo
