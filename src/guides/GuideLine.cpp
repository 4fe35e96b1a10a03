/*
 * Splits the bar-separated lines of a guide into fields and controls. readControl takes the fields
 * from fieldsOf and has readTarget turn the second into a destination by way of the table of
 * target words.
 */
#include "guides/GuideLine.h"

#include "common/Text.h"

#include <algorithm>
#include <array>

namespace nautelo {
namespace {

using enum GuideTarget::Kind;

struct TargetWord {
    std::string_view word;
    GuideTarget::Kind kind;
    bool takesValue;
};

constexpr std::array<TargetWord, 7> targetWords{{
    {"page", Page, true},
    {"panel", Panel, true},
    {"screen", Screen, true},
    {"open", Document, true},
    {"close", ClosePanel, false},
    {"list", List, false},
    {"menu", SecondMenu, false},
}};

Result<GuideTarget> readTarget(std::string_view text)
{
    const auto words = split(text, " ");
    const auto known = std::ranges::find(targetWords, words.front(), &TargetWord::word);
    // The word count must match exactly: "page" alone and "close 3" are both refused.
    if (known == targetWords.end() || words.size() != (known->takesValue ? 2U : 1U))
        return Error{"unknown target \"" + std::string(text) + '"'};

    GuideTarget target;
    target.kind = known->kind;
    if (known->takesValue)
        target.value = words.back();
    // "page other/4" leads to page 4 of the guide "other". Only pages may cross guides; after
    // "panel" a slash stays part of the value.
    if (const auto path = split(words.back(), "/"); target.kind == Page && path.size() == 2) {
        target.guide = path.front();
        target.value = path.back();
    }
    return target;
}

} // namespace

std::vector<std::string> fieldsOf(std::string_view text)
{
    std::vector<std::string> fields;
    for (const auto field : split(text, "|"))
        fields.emplace_back(trimmed(field));
    return fields;
}

Result<GuideControl> readControl(std::string_view text)
{
    constexpr std::size_t mostFields = 5;
    auto fields = fieldsOf(text);
    if (fields.size() < 2 || fields.size() > mostFields)
        return Error{"a control has two to five fields"};
    // Fields left out become empty strings, so the indexes up to 4 below exist.
    fields.resize(mostFields);

    const auto target = readTarget(fields[1]);
    if (!target)
        return target.error();
    // The last member, the English caption, stays empty here; PageWriter fills it for tiles.
    return GuideControl{fields[0], *target, fields[2], fields[3], fields[4], {}};
}

} // namespace nautelo
