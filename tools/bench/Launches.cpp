/*
 * Starts real programs as child processes and reads their first-frame time, peak memory and frame
 * count from outside. Installation keeps the test services running in this process and supplies
 * settings and data; Program launches the executable and follows its log. The child depends on
 * those services, so the Installation must outlive the Program that it starts.
 */
#include "Launches.h"

#include "Measure.h"
#include "support/AppDriver.h"

#include <QProcess>

namespace nautelo::bench {
namespace {

using namespace test;

/// A running program whose frames are counted from the scene graph's own log.
class Program {
public:
    Program(const char* name, const QStringList& arguments)
    {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop.debug=true");
        m_process.setProcessEnvironment(environment);
        // Qt logs to standard error by default, while readAll reads standard output, so the two
        // are merged.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_firstFrameMs = timed([&] {
            m_process.start(programPath(name).c_str(), arguments);
            while (frames() == 0) {
                // This blocks until output comes, and returns false when the program ends or stays
                // silent for too long; without the throw the loop could go on for ever.
                if (!m_process.waitForReadyRead())
                    throw std::runtime_error(name + std::string(" drew no frame"));
            }
        });
    }

    ~Program()
    {
        // Waiting for the end keeps this program from overlapping with the next one measured.
        m_process.terminate();
        m_process.waitForFinished();
    }

    int frames()
    {
        // Reading empties the process's buffer, so the text is collected; a marker split over two
        // reads is still counted.
        m_log += m_process.readAll();
        return static_cast<int>(m_log.count("Frame rendered"));
    }

    LaunchFigures figures() const
    {
        // The peak comes from /proc, so the process must still be running.
        return {m_firstFrameMs, memoryOf(std::to_string(m_process.processId()), "VmHWM:")};
    }

private:
    QProcess m_process;
    QByteArray m_log;
    double m_firstFrameMs = 0;
};

/// The services, settings and data of a user who has answered the first run's questions.
class Installation {
public:
    Installation()
    {
        m_world.launchToHome();
        m_world.quit();
    }

    std::unique_ptr<Program> startToHome()
    {
        const auto homeEntries = [this] { return m_world.web.requests("/soleil.xml").size(); };
        // Earlier launches have asked for the same file, so only a request beyond this count shows
        // that the new program reached home.
        const auto before = homeEntries();
        const auto settings = m_world.dataFolder.write("nautelo.ini", iniText(m_world.config));
        auto program = std::make_unique<Program>(
            "nautelo", QStringList{"--config", settings.c_str(), "--data-dir",
                                   m_world.dataFolder.path().c_str()});
        if (!eventually([&] { return homeEntries() > before; }))
            throw std::runtime_error("the app never reached home");
        letEventsPass(500ms);
        return program;
    }

private:
    AppDriver m_world;
};

LaunchFigures medians(const std::vector<LaunchFigures>& launches)
{
    std::vector<double> times;
    std::vector<double> peaks;
    for (const auto& [time, peak] : launches) {
        times.push_back(time);
        peaks.push_back(peak);
    }
    // The two medians are taken separately and may stem from different launches.
    return {median(times), median(peaks)};
}

} // namespace

Launches measureLaunches()
{
    Installation installation;
    std::vector<LaunchFigures> bare;
    std::vector<LaunchFigures> app;
    for (int run = 0; run < runs; ++run) {
        bare.push_back(Program("bench_yardstick", {}).figures());
        // The temporary program lives until the end of this statement, so its figures are read
        // before it is stopped.
        app.push_back(installation.startToHome()->figures());
    }
    return {medians(bare), medians(app)};
}

int idleFramesPerMinute()
{
    Installation installation;
    const auto program = installation.startToHome();
    // Frames drawn while starting are subtracted; only those of the idle minute remain.
    const int before = program->frames();
    letEventsPass(1min);
    return program->frames() - before;
}

} // namespace nautelo::bench
