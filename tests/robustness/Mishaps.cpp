/*
 * Makes and mends the troubles of the random runs. causeMishap rolls for one kind of trouble and
 * returns a short text for the log, while mendServices puts good replies back for the day on the
 * clock. The breaking and releasing helpers draw from the same list of paths that mendServices
 * releases at its end, so a path held here is also let go there. Each choice comes from the
 * caller's Dice, so a seed repeats the same sequence.
 */
#include "robustness/Mishaps.h"

#include "reports/Observation.h"
#include "support/services/MapServer.h"
#include "support/services/ReportServices.h"
#include "support/services/TideService.h"
#include "support/services/WeatherServices.h"
#include "support/services/WindService.h"
#include "tides/DayText.h"

#include <fstream>

namespace nautelo::test {
namespace {

/// As the services name them, so that serving one again replaces it.
const std::vector<std::string> paths{probePath,        tidePagePath + "NOUMEA_NUMBO",
                                     windDataPath,     forecastPath,
                                     "/weather/day/*", "/meteo.txt",
                                     "/images.txt",    "/cartes/*",
                                     "/bms.txt",       "/send_messages_*",
                                     "/versionOf*",    "/soleil.xml",
                                     "/horaires3.xml", "/maps/*",
                                     tileArchivesPath, signInPath,
                                     relayPath,        observationsPath};

std::string breakService(LoopbackServer& web, Dice& dice)
{
    // A broken path stays so until a later mishap or mendServices changes it. The default case
    // takes two rolls of four, so half of the breakages are stalls.
    const auto path = dice.oneOf(paths);
    switch (dice.below(4)) {
    case 0:
        web.fail(path, dice.oneOf<int>({404, 500, 503}));
        return "fail " + path;
    case 1:
        // An even chance of another site's page or of an empty body.
        web.serve(path, dice.oneIn(2) ? portalPage() : "");
        return "garble " + path;
    default:
        web.hold(path);
        return "stall " + path;
    }
}

/// One service after the other, in an order that is not that of the requests.
std::string releaseServices(LoopbackServer& web, Dice& dice)
{
    // Paths are drawn with repeats, so one may be released twice while another stays held.
    for (std::size_t count = 0; count < paths.size(); ++count) {
        web.release(dice.oneOf(paths));
        letEventsPass(1ms);
    }
    return "late replies";
}

/// To either side of midnight, back in time, or off the end of the tables.
std::string setClock(ManualClock& clock, Dice& dice)
{
    // Counted from the clock's present day, so jumps add up: 61 and then -1 leaves it 60 days on.
    const Date day = addDays(clock.local().date, dice.oneOf<int>({0, 1, 8, 61, 4000, -1, -4000}));
    const auto time = dice.oneOf<TimeOfDay>({0min, 7h, 12h, 18h, 23h + 59min});
    clock.set(day, time);
    return "clock " + keyDate(day) + ' ' + clockText(time);
}

} // namespace

void mendServices(AppDriver& app)
{
    // Read once, so that the services agree on the day.
    const LocalTime now = app.clock.local();
    app.setOnline(true);
    serveTides(app.web, fileText(packagedPath(localTideDataFile)), now.date);
    serveWind(app.web, now.date);
    serveWeather(app.web, now, packagedPath("site"));
    serveMaps(app.web, packagedPath("site"));
    serveDistressRelay(app.web);
    serveObservations(app.web, app.config.observationsKey);
    app.web.serve("/bms.txt", specialBulletinReply());
    for (const char* path : {"/send_messages_*", "/versionOf*"})
        app.web.serve(path, fileText(SAMPLES "/news.txt"));
    for (const char* path : {"/soleil.xml", "/horaires3.xml"})
        app.web.serve(path, fileText(SAMPLES "/table.xml"));
    // Comes last, when the good replies are in place.
    for (const auto& path : paths)
        app.web.release(path);
}

std::string causeMishap(AppDriver& app, Dice& dice)
{
    // Rolls 8 to 13 reach the default, so six mishaps in fourteen break a service and one mends
    // them.
    switch (dice.below(14)) {
    case 0:
        mendServices(app);
        return "services mended";
    case 1:
        return releaseServices(app.web, dice);
    case 2:
    case 3:
        return setClock(app.clock, dice);
    case 4:
    case 5:
        app.position.publish(dice.oneOf<GeoPoint>({{-22.336, 166.409}, {90, -180}, {NAN, NAN}}));
        return "fix";
    case 6:
        app.position.setMuted(dice.oneIn(2));
        // With nothing granted the app has to ask again, and one draw settles both that answer and
        // whether the launcher has a handler.
        app.permissions.granted.clear();
        app.permissions.agrees = app.launcher.hasHandler = dice.oneIn(2);
        return "device settings";
    case 7:
        // Typing at random never completes the form.
        savePendingReport(app.settings(), makeObservation({.name = "Marie"}, app.settings()));
        return "a report waits";
    default:
        return breakService(app.web, dice);
    }
}

std::string packagedPath(std::string_view name)
{
    return programPath("../share/nautelo/").append(name);
}

std::string fileText(const std::string& path)
{
    // Reads byte for byte, line ends included. A file that cannot be opened gives an empty text,
    // not an error.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace nautelo::test
