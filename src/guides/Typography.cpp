#include "guides/Typography.h"

#include "common/Text.h"

#include <algorithm>
#include <numeric>

namespace nautelo {
namespace {

constexpr std::string_view noBreakSpace = "\u00A0";

bool holdsTogether(std::string_view before, std::string_view after)
{
    const bool afterNumber =
        before.ends_with("1er") || (!before.empty() && isDigits(before.substr(before.size() - 1)));
    const bool beforeSign = after.find_first_of(";:!?%") == 0;
    return afterNumber || beforeSign || before.ends_with("«") || after.starts_with("»");
}

/// Puts what stands between two marks inside a tag.
std::string tagged(std::string_view text, std::string_view mark, const std::string& tag)
{
    const auto pieces = split(text, mark);
    std::string result;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0)
            result += pieces[i];
        else if (i + 1 == pieces.size())
            result.append(mark).append(pieces[i]);
        else
            result.append('<' + tag + '>').append(pieces[i]).append("</" + tag + '>');
    }
    return result;
}

} // namespace

std::string typeset(std::string_view text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'')
            result += "’";
        else if (text[i] == ' ' && holdsTogether(text.substr(0, i), text.substr(i + 1)))
            result += noBreakSpace;
        else
            result += text[i];
    }
    return result;
}

std::string styled(std::string_view text)
{
    const auto escaped = replaceAll(replaceAll(typeset(text), "&", "&amp;"), "<", "&lt;");
    // Markup takes a no-break space for an ordinary one unless it is spelt out.
    return tagged(tagged(replaceAll(escaped, noBreakSpace, "&nbsp;"), "**", "b"), "*", "i");
}

std::vector<double> columnShares(const std::vector<std::vector<std::string>>& rows)
{
    // A column asks for room by its longest cell, in letters; past a point the cell wraps instead.
    constexpr double narrowest = 10;
    constexpr double widest = 24;
    std::vector<double> shares;
    for (const auto& row : rows) {
        shares.resize(std::max(shares.size(), row.size()), narrowest);
        for (std::size_t i = 0; i < row.size(); ++i)
            shares[i] = std::clamp(static_cast<double>(row[i].size()), shares[i], widest);
    }
    const double total = std::reduce(shares.begin(), shares.end());
    for (double& share : shares)
        share /= total;
    return shares;
}

} // namespace nautelo
