#include "support/AppDriver.h"

#include <QProcess>

#include <csignal>

namespace nautelo::test {
namespace {

/// The program itself, as a shell starts it.
struct Program : testing::Test {
    void start(const std::string& settings)
    {
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(programPath("nautelo").c_str(),
                      {"--config", folder.write("nautelo.ini", settings).c_str(), "--data-dir",
                       app.dataFolder.path().c_str()});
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
    int launches = 0;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        start("[pages]\nprobe = " + app.config.probePage + "\n");
        ++launches;
        ASSERT_TRUE(
            eventually([&] { return std::ssize(app.web.requests(probePath)) == launches; }));
        ::kill(static_cast<pid_t>(process.processId()), signal);
        ASSERT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0) << process.readAll().toStdString();
    }
    EXPECT_EQ(app.settings().get(key::numberAppOpen), 3);
}

} // namespace
} // namespace nautelo::test
