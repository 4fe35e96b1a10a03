/*
 * Encodes and decodes the parts of web addresses and form bodies. `encodeVariables` and
 * `UrlVariables::decode` are opposites: one escapes names and values before joining them, the
 * other splits first and decodes afterwards, so an escaped "&" or "=" stays inside its field.
 */
#include "common/Url.h"

#include "common/Text.h"

#include <charconv>

namespace nautelo {
namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterDigitOr(char c, std::string_view marks)
{
    return isLetter(c) || (c >= '0' && c <= '9') || marks.find(c) != std::string_view::npos;
}

// The plus signs go first. "a+b%2Bc" becomes "a b%2Bc", then "a b+c"; the other way round, the
// escaped plus would turn into a space too.
std::string decodeField(std::string_view field)
{
    return percentDecode(replaceAll(field, "+", " "));
}

} // namespace

std::string schemeOf(std::string_view url)
{
    const auto colon = url.find(':');
    // Without a colon the test stops there, so `front` is never called on empty text.
    if (colon == std::string_view::npos || !isLetter(url.front()))
        return {};
    for (const char c : url.substr(0, colon)) {
        if (!isLetterDigitOr(c, "+-."))
            return {};
    }
    return lowerCase(url.substr(0, colon));
}

std::string percentEncode(std::string_view text)
{
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative, which would spoil the index into `hex`. The slash, 47,
        // gives 47 / 16 = 2 and 47 % 16 = 15, hence "%2F".
        const auto byte = static_cast<unsigned char>(c);
        if (isLetterDigitOr(c, "-._~"))
            encoded += c;
        else
            encoded += {'%', hex[byte / 16], hex[byte % 16]};
    }
    return encoded;
}

std::string percentDecode(std::string_view text)
{
    std::string decoded;
    while (!text.empty()) {
        unsigned char byte = 0;
        // Both digits must be read for an escape to count: "%4G" stops after the 4 and its "%" is
        // kept. Decoded bytes aren't looked at again, so "%2541" gives "%41", not "A".
        const bool escape =
            text.front() == '%' && text.size() >= 3
            && std::from_chars(&text[1], text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escape ? static_cast<char>(byte) : text.front();
        text.remove_prefix(escape ? 3 : 1);
    }
    return decoded;
}

std::string encodeVariables(const std::vector<std::pair<std::string, std::string>>& variables)
{
    std::vector<std::string> pairs;
    pairs.reserve(variables.size());
    for (const auto& [name, value] : variables)
        pairs.push_back(percentEncode(name) + '=' + percentEncode(value));
    return join(pairs, "&");
}

Result<UrlVariables> UrlVariables::decode(std::string_view text)
{
    UrlVariables variables;
    for (const auto pair : split(trimmed(text), "&")) {
        if (pair.empty())
            continue;
        // Only the first equals sign divides the pair, so "k=a=b" gives `k` the value "a=b".
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos)
            return Error{"not a list of name=value pairs"};
        variables.m_values[decodeField(pair.substr(0, equals))] =
            decodeField(pair.substr(equals + 1));
    }
    return variables;
}

// An absent name and an empty value look the same here; `has` tells them apart.
std::string UrlVariables::text(std::string_view name) const
{
    const auto found = m_values.find(name);
    return found == m_values.end() ? std::string() : found->second;
}

} // namespace nautelo
