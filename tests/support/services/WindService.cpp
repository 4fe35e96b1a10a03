/*
 * Builds the wind widget's script: an object assigned to a window property named by the request,
 * whose tides and data members are JSON held as quoted text. The values come from sines of the
 * hour and the spot's number, so the same request gets the same reply.
 */
#include "support/services/WindService.h"

#include "common/Numbers.h"
#include "common/Text.h"

#include <cmath>
#include <numbers>

namespace nautelo::test {
namespace {

std::string asJsonText(const std::string& json)
{
    // Only double quotes are escaped, so the text must hold no backslash of its own.
    return '"' + replaceAll(json, "\"", "\\\"") + '"';
}

/// The wind freshens every afternoon and swings about the south-east over the days.
std::string forecastEntry(std::int64_t midnight, int hour, int spot)
{
    // The first sine peaks at 14:00 and is lowest at 02:00; the second, slower one makes the days
    // differ.
    const double speed = 6.5 + spot % 3 + 2.2 * std::sin((hour - 8) * std::numbers::pi / 12)
                         + 1.8 * std::sin(hour / 19.0);
    const double direction = 115 + 30 * std::sin(hour / 27.0 + spot % 5);
    return R"({"timestamp":)" + std::to_string(midnight + hour * 3600) + R"(,"windSpeed":)"
           + fixedDecimal(speed, 2) + R"(,"windGust":)" + fixedDecimal(speed * 1.25, 2)
           + R"(,"windDirection":)" + fixedDecimal(direction, 0)
           + R"(,"airTemp":299.6,"airPres":101240,"wavesHeight":1.5,"precipitation":0})";
}

} // namespace

std::string windReply(const std::string& moduleID, const std::string& spotID, Date firstDay)
{
    // Midnight in Nouméa comes before midnight UTC, so the offset is taken away.
    const std::chrono::sys_seconds start = std::chrono::sys_days(firstDay) - noumeaUtcOffset;
    const auto midnight = start.time_since_epoch().count();
    std::vector<std::string> entries;
    for (int hour = 0; hour < 8 * 24; hour += 3)
        entries.push_back(forecastEntry(midnight, hour, parseInteger(spotID).value_or(0)));
    const auto tides = R"([{"timestamp":)" + std::to_string(midnight) + R"(,"tideHeight":0.4}])";
    return "window." + moduleID + R"( = {"spotInfo":{"spotID":")" + spotID
           + R"(","spotGmtOffset":"11"},"tides":)" + asJsonText(tides) + R"(,"data":)"
           + asJsonText('[' + join(entries, ",") + ']') + R"(,"model":"gfs27"};)";
}

void serveWind(LoopbackServer& server, Date firstDay)
{
    // The request is taken by value because operator[] may add a missing key, which then reads as
    // empty text.
    server.handle(windDataPath, [firstDay](Request request) {
        return Response{.body = windReply(request.query["id"], request.query["spotID"], firstDay),
                        .contentType = "application/javascript"};
    });
}

} // namespace nautelo::test
