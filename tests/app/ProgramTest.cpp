#include "support/AppDriver.h"

#include <QProcess>

#include <sys/resource.h>

#include <csignal>

namespace nautelo::test {
namespace {

using testing::HasSubstr;

/// The program itself, as a shell starts it.
struct Program : testing::Test {
    void start(const std::string& settings)
    {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(programPath("nautelo").c_str(),
                      {"--config", folder.write("nautelo.ini", settings).c_str(), "--data-dir",
                       app.dataFolder.path().c_str()});
    }

    /// Waits until the program has started for the nth time, or has ended.
    bool started(std::size_t launches)
    {
        const auto reached = [&] { return app.web.requests(probePath).size() == launches; };
        eventually([&] { return reached() || process.state() == QProcess::NotRunning; });
        return reached();
    }

    AppDriver app;
    TemporaryFolder folder;
    QProcess process;
};

TEST_F(Program, RefusesAnUnknownKeyInOneLine)
{
    start("[hosts]\nmakr = example.org\n");
    ASSERT_TRUE(process.waitForFinished());
    EXPECT_NE(process.exitCode(), 0);
    EXPECT_THAT(process.readAll().toStdString(),
                testing::EndsWith("nautelo.ini: line 2: unknown key hosts/makr\n"));
}

TEST_F(Program, SavesItsSettingsWhenASignalEndsIt)
{
    std::size_t launches = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        start("[pages]\nprobe = " + app.config.probePage + "\n");
        ++launches;
        ASSERT_TRUE(started(launches)) << process.readAll().toStdString();
        ASSERT_TRUE(signalIfRunning(process.processId(), signal));
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    }
    EXPECT_EQ(app.settings().get(key::numberAppOpen), 3);
}

TEST_F(Program, KeepsItsStoreWholeWhenTheDiskCannotTakeTheNewOne)
{
    const auto launchAndQuit = [&] {
        const auto launches = app.web.requests(probePath).size() + 1;
        start("[pages]\nprobe = " + app.config.probePage + "\n");
        EXPECT_TRUE(started(launches));
        EXPECT_TRUE(signalIfRunning(process.processId(), SIGTERM));
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        return process.readAll().toStdString();
    };
    launchAndQuit();
    const auto before = *app.storage().read("stores/myAppSavedData45.json");

    struct Fault {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        std::function<void()> inChild;
    };
    Fault failingSyncs;
    failingSyncs.environment.insert("LD_PRELOAD", FAILING_SYNCS);
    // The address sanitizer, when there is one, would rather come first.
    failingSyncs.environment.insert("ASAN_OPTIONS", failingSyncs.environment.value("ASAN_OPTIONS")
                                                        + ":verify_asan_link_order=0");
    const Fault noRoom{.inChild = [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }};
    for (const auto& fault : {failingSyncs, noRoom}) {
        process.setProcessEnvironment(fault.environment);
        process.setChildProcessModifier(fault.inChild);
        EXPECT_THAT(launchAndQuit(),
                    HasSubstr("Store not saved: cannot write stores/myAppSavedData45.json"));
        EXPECT_EQ(*app.storage().read("stores/myAppSavedData45.json"), before);
    }
}

} // namespace
} // namespace nautelo::test
