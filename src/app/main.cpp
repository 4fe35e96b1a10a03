/*
 * Starts the program: it prepares Qt, reads the command line and settings, builds the device
 * layer, then hands its platform to `DocumentClass` and runs the event loop. Two application
 * objects live one after the other, a short one without a display for the options and the real one
 * for the run. The objects in `main` depend on those declared above them, and so are destroyed in
 * the safe reverse order.
 */
#include "app/DocumentClass.h"
#include "app/QtSetUp.h"
#include "device/ConfigFile.h"
#include "device/Desktop.h"
#include "device/Device.h"
#include "device/QuitSignals.h"
#include "device/ReceiverPosition.h"
#include "device/SystemClock.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>

#include <csignal>
#include <iostream>

using namespace nautelo;

namespace {

struct Options {
    Config config;
    QString dataFolder;
    bool fullScreen = false;
};

/// Needs no display, so that --help and a faulty setting are answered anywhere.
Result<Options> readOptions(int argc, char** argv)
{
    // Qt allows one application object at a time. This one ends with the function, before `main`
    // makes its own. The standard folders below depend on the application name, which `setUpQt`
    // has set by then.
    const QCoreApplication application(argc, argv);
    const auto folder = &QStandardPaths::writableLocation;
    const QString defaultConfig = folder(QStandardPaths::AppConfigLocation) + "/nautelo.ini";
    const QString defaultData = folder(QStandardPaths::AppDataLocation);

    const QCommandLineOption config("config", "The settings file; by default " + defaultConfig,
                                    "file", defaultConfig);
    const QCommandLineOption dataDir("data-dir",
                                     "Where the app keeps its data; by default " + defaultData,
                                     "folder", defaultData);
    const QCommandLineOption fullScreen("fullscreen", "Fill the screen instead of a window");
    QCommandLineParser parser;
    parser.setApplicationDescription("Tides, weather, reserves and safety at sea in New Caledonia");
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({config, dataDir, fullScreen});
    // Doesn't return for --help, --version or an unknown option: Qt prints its message and ends
    // the process. Only a stray positional argument is left to check.
    parser.process(application);
    if (!parser.positionalArguments().isEmpty())
        return Error{"unexpected argument " + parser.positionalArguments().first().toStdString()};

    // A relative folder is resolved now, against the current directory, so a later change of
    // directory can't move the data.
    Options options{.dataFolder = QFileInfo(parser.value(dataDir)).absoluteFilePath(),
                    .fullScreen = parser.isSet(fullScreen)};
    // A file named on the command line must be readable, or the start fails. The default file may
    // be absent, and `config` then keeps its built-in values.
    if (parser.isSet(config) || QFileInfo::exists(defaultConfig)) {
        auto read = readConfigFile(parser.value(config));
        if (!read)
            return read.error();
        options.config = std::move(*read);
    }
    if (!makePrivateFolder(options.dataFolder))
        return Error{"cannot create the data folder " + options.dataFolder.toStdString()};
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    // A file that reaches the size limit then fails its write, which the app reports as it reports
    // a full disk, instead of ending the app.
    std::signal(SIGXFSZ, SIG_IGN);
    // Must come before any application object, as Qt reads the sharing of OpenGL contexts when the
    // application is made.
    setUpQt();
    const auto options = readOptions(argc, argv);
    if (!options) {
        std::cerr << "nautelo: " << options.error().message << '\n';
        return EXIT_FAILURE;
    }

    QGuiApplication application(argc, argv);
    quitOnSignals();

    SystemClock clock;
    LogOutput debug;
    ReceiverPosition position(clock, options->config.nmeaSource);
    DesktopPermissions permissions(clock);
    DesktopLauncher launcher;
    Device device({clock, debug, position, permissions, launcher}, options->config,
                  options->dataFolder);

    // Declared last, so destroyed first, while the device and the platform that its destructor and
    // its connections use are still there.
    DocumentClass app(device.platform(), options->config);
    if (options->fullScreen) {
        // Without a window manager to grant the request, the window covers the screen itself.
        app.window().setGeometry(app.window().screen()->geometry());
        app.window().showFullScreen();
    } else {
        app.window().show(); // Which is full screen on a phone.
    }
    return QGuiApplication::exec();
}
