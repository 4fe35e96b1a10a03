// Runs the real program in a made-up world: the tests' loopback services and an NMEA track. Each
// request that the app makes is printed.

#include "common/Text.h"
#include "device/Device.h"
#include "device/QuitSignals.h"
#include "device/SystemClock.h"
#include "support/services/MapServer.h"
#include "support/services/NmeaTrack.h"
#include "support/services/ReportServices.h"
#include "support/services/TideService.h"
#include "support/services/WeatherServices.h"
#include "support/services/WindService.h"

#include <QCoreApplication>
#include <QProcess>

#include <iostream>

using namespace nautelo;
using namespace nautelo::test;
using namespace std::chrono_literals;

namespace {

constexpr const char* warning =
    "Nautelo demo. THE DATA IS MADE UP: forecasts, bulletins, news and your position.\n"
    "Alerts and reports go no further than this machine. Do not send the text message that an\n"
    "alert prepares.\n";

// The app's whole outside world is set up here. Every reply is fixed at this call from the one
// moment "now", so the tides, wind, weather and bulletin agree on the date.
void serveEverything(LoopbackServer& server, const Config& config, const DiskFolder& package,
                     LocalTime now)
{
    const std::string site = package.locate("site").toStdString();
    server.serve(probePath, "up");
    serveTides(server, *package.read(localTideDataFile), now.date);
    serveWind(server, now.date);
    serveWeather(server, now, site);
    serveMaps(server, site);
    serveDistressRelay(server);
    serveObservations(server, config.observationsKey);

    // Each line break takes the mark with it, so every line that ends in one says that its data is
    // made up.
    server.serve("/meteo.txt",
                 replaceAll(weatherBulletinReply(now), "\n", " (données fictives)\n"));
    server.serve("/bms.txt", specialBulletinReply());
    const auto news = [](const char* text) {
        return encodeVariables({{"message1", "true"}, {"message1_text", text}});
    };
    server.serve("/send_messages*",
                 news("<b>Démonstration.</b> Les prévisions, les bulletins et votre position sont "
                      "fictifs. Aucune alerte ne quitte cet ordinateur."));
    server.serve("/send_messages_english.php",
                 news("<b>Demonstration.</b> Forecasts, bulletins and your position are made up."));
}

/// Two hours of going out to îlot Maître in half a minute, lying there, and coming back.
std::string outings()
{
    // A round has three legs: out, a stay and back. The middle leg starts and ends at the same
    // point, which makes the stay. With one fix a second, 7200 fixes are two hours; at 30 fixes a
    // leg, 80 rounds of 90 reach that. The length is tested between rounds only, so the track ends
    // in the harbour.
    constexpr int secondsPerLeg = 30;
    std::vector<GeoPoint> fixes;
    while (fixes.size() < 7200) {
        for (const auto& [from, to] : {std::pair{noumeaHarbour, ilotMaitre},
                                       {ilotMaitre, ilotMaitre},
                                       {ilotMaitre, noumeaHarbour}}) {
            const auto leg = straightLine(from, to, secondsPerLeg);
            fixes.insert(fixes.end(), leg.begin(), leg.end());
        }
    }
    return nmeaTrack(fixes, 1s);
}

} // namespace

int main(int argc, char** argv)
{
    // Offline, the probe page fails, so the app finds no network although every service is up.
    const bool offline = argc == 3 && std::string_view(argv[1]) == "--offline";
    if (argc != 2 && !offline) {
        std::cerr << "usage: demo_world [--offline] FOLDER\n";
        return EXIT_FAILURE;
    }
    // In a POSIX time zone the sign is reversed: "-11" means eleven hours ahead of UTC. It is set
    // before the clock is first read, and the app inherits it as a child process.
    qputenv("TZ", "<+11>-11"); // The app, too, then lives on Nouméa time.
    const QCoreApplication application(argc, argv);
    quitOnSignals();
    // Flushed at once, because the app writes to the same output directly and could otherwise get
    // ahead of the warning.
    std::cout << warning << std::flush;

    SystemClock clock;
    const QString folderName = QCoreApplication::arguments().constLast();
    DiskFolder folder(folderName);
    LoopbackServer server;
    Config config = loopbackConfig(server);
    config.nmeaSource = folder.locate("track.nmea").toStdString();
    serveEverything(server, config, DiskFolder(packageFolder()), clock.local());
    // This follows serveEverything, which has already made the same path answer "up".
    if (offline)
        server.fail(probePath, 503);
    // Both files must be complete before the app starts, since its command line names the settings
    // and these name the track.
    if (!folder.write("track.nmea", outings()) || !folder.write("demo.ini", iniText(config))) {
        std::cerr << "cannot write to " << folderName.toStdString() << '\n';
        return EXIT_FAILURE;
    }

    // Counts the requests already shown, so each tick prints only the new ones: with 3 printed and
    // 5 received, it prints those at index 3 and 4.
    std::size_t printed = 0;
    const auto printing = clock.every(100ms, [&] {
        for (const auto requests = server.requests(); printed < requests.size(); ++printed) {
            const Request& request = requests[printed];
            std::cout << request.method << ' ' << request.path << ' ' << request.body << std::endl;
        }
    });

    QProcess app;
    app.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&app, &QProcess::finished, QCoreApplication::quit);
    app.start(QCoreApplication::applicationDirPath() + "/nautelo",
              {"--config", folder.locate("demo.ini"), "--data-dir", folder.locate("data")});
    if (!app.waitForStarted())
        return EXIT_FAILURE;
    QCoreApplication::exec();

    // The loop may have ended while the app still runs. If the app has already finished, both
    // calls return at once.
    app.terminate();
    app.waitForFinished();
    // An exit code means something only after a normal exit. An app that a signal killed, or that
    // outlasted the wait, counts as a failure.
    const bool endedWell =
        app.state() == QProcess::NotRunning && app.exitStatus() == QProcess::NormalExit;
    return endedWell ? app.exitCode() : EXIT_FAILURE;
}
