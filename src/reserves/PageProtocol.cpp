/*
 * Translates between the app and the map page in both directions. Navigation addresses from the
 * page are decoded into a PageMessage, and positions from the app are written into javascript:
 * calls. Coordinates go out latitude first.
 */
#include "reserves/PageProtocol.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <cmath>

namespace nautelo {
namespace {

double coordinate(const UrlVariables& variables, std::string_view name)
{
    const auto text = variables.text(name);
    // An absent variable and an empty one both read as empty text, so has() must tell them apart:
    // "lat=" gives 0, no "lat" at all gives NaN. SavedPositions::saveNewPosition() ignores a
    // position with a NaN in it.
    return variables.has(name) && text.empty() ? 0 : parseNumber(text).value_or(NAN);
}

std::string pairText(GeoPoint point, const char* separator)
{
    return shortestDecimal(point.latitude) + separator + shortestDecimal(point.longitude);
}

// The list is flat: two positions give "43.5,7.25,43.25,6.5", which has to be read back in twos.
// No positions give an empty text.
std::string getURLPositions(std::span<const GeoPoint> positions)
{
    std::vector<std::string> pairs;
    for (const auto& position : positions)
        pairs.push_back(pairText(position, ","));
    return join(pairs, ",");
}

} // namespace

Result<PageMessage> readPageMessage(std::string_view address)
{
    const auto pieces = split(address, ".html?");
    const auto variables = UrlVariables::decode(pieces.size() > 1 ? pieces[1] : "");
    if (!variables)
        return variables.error();

    PageMessage message{.sendPositionToApp = variables->flag("sendPositionToApp"),
                        .removePosition = variables->flag("removePosition"),
                        .position = {coordinate(*variables, "lat"), coordinate(*variables, "lng")}};
    // Only the exact word "unknown" leaves the field unset; when the variable is missing, the
    // field still takes what flag() returns.
    if (variables->text("isUserIntersect") != "unknown")
        message.isUserIntersect = variables->flag("isUserIntersect");
    return message;
}

std::string page_call::setGPSPosition(GeoPoint fix)
{
    return "javascript:setGPSPosition(" + pairText(fix, ", ") + ");";
}

std::string page_call::onMapBtnClick(GeoPoint fix)
{
    return "javascript:onMapBtnClick( " + pairText(fix, ", ") + ");";
}

std::string page_call::createPositions(std::span<const GeoPoint> positions)
{
    return "javascript:createPositions('" + getURLPositions(positions) + "', true);";
}

std::string page_call::createPositionsByFragment(const Url& mapsURL,
                                                 std::span<const GeoPoint> positions)
{
    // An address may hold an apostrophe, which would end the script's string.
    return "javascript:window.location='" + replaceAll(mapsURL, "'", "\\'") + "#onCreatePositions&"
           + getURLPositions(positions) + "&true'";
}

} // namespace nautelo
