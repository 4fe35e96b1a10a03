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

TEST_F(Program, KeepsItsStoreThroughEveryFailedLookOrReadAndReadsItAtTheNextLaunch)
{
    const std::string path = "stores/myAppSavedData45.json";
    setLanguage(app.settings(), Language::English);
    for (const auto answered : {key::tutoPlayed, key::newfunction_showed, key::astuceDisplayed})
        app.settings().set(answered, true);
    app.settings().set(key::user_name, "Wéma");
    app.settings().set(key::phoneNumber_friend, "88.99.00");
    app.settings().set(key::boat, "Kayak");
    app.settings().set(key::numberAppOpen, 4);
    ASSERT_TRUE(app.settings().save());
    double launches = 4;
    const std::string week = "tides/NOUMEA_NUMBO/tidesData.xml";
    ASSERT_TRUE(app.storage().write(week, "<week/>"));
    const auto weekInHand = fileState(app.dataFolder.path() + "/" + week);

    // A store that could not be read stays as it is. A look that fails is no reason to take a file
    // for absent or empty, nor the data folder for one to make: the store is read whole, and
    // counts the launch, and the week in hand stays.
    struct Fault {
        const char* as;
        std::string file;
        bool leavesItUnread;
    };
    const std::vector<Fault> faults{
        {"open EIO", path, true},
        {"open EMFILE", path, true},
        {"read EIO", path, true},
        {"short", path, true},
        {"access EIO", path, false},
        {"stat EIO", path, false},
        {"stat EIO", app.dataFolder.path(), false},
        {"access EIO", week, false},
    };
    for (const auto& fault : faults) {
        const std::string row = std::string(fault.as) + " on " + fault.file;
        const auto stored = fileState(app.dataFolder.path() + "/" + path);
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("LD_PRELOAD", ONE_FAILED_READ);
        environment.insert("ASAN_OPTIONS",
                           environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
        environment.insert("ONE_FAILED_READ", QString::fromStdString(fault.file));
        environment.insert("ONE_FAILED_READ_AS", fault.as);
        process.setProcessEnvironment(environment);
        const auto probes = app.web.requests(probePath).size() + 1;
        start("[pages]\nprobe = " + app.config.probePage + "\n");
        EXPECT_TRUE(started(probes)) << row;
        EXPECT_TRUE(signalIfRunning(process.processId(), SIGTERM));
        EXPECT_TRUE(process.waitForFinished());
        EXPECT_EQ(process.exitCode(), 0) << row;
        const auto output = process.readAll().toStdString();
        EXPECT_EQ(app.storage().list("stores").size(), 1) << row << ": nothing set aside";
        EXPECT_TRUE(fileState(app.dataFolder.path() + "/" + week) == weekInHand) << row;

        if (fault.leavesItUnread) {
            EXPECT_THAT(output, HasSubstr(path + ": cannot read " + path
                                          + "; left as it is, and not written in this run"))
                << row;
            EXPECT_THAT(output, HasSubstr("Store not saved: " + path + " is unreadable")) << row;
            EXPECT_TRUE(fileState(app.dataFolder.path() + "/" + path) == stored) << row;
            continue;
        }
        EXPECT_THAT(output, testing::Not(HasSubstr(path + ":"))) << row;
        app.quit(); // So that the store is read again, from its file.
        const auto text = [&](key::Text key) { return app.settings().get(key).value_or(""); };
        EXPECT_EQ(text(key::user_name), "Wéma") << row;
        EXPECT_EQ(text(key::phoneNumber_friend), "88.99.00") << row;
        EXPECT_EQ(text(key::boat), "Kayak") << row;
        EXPECT_EQ(app.settings().get(key::numberAppOpen), ++launches) << row;
    }

    app.launch();
    app.wait(1s);
    ASSERT_TRUE(app.until([&] { return app.screen() == ScreenId::Home; }));
    EXPECT_EQ(app.text("txtHaute") + app.text("txtBasse"), "High :Low :");
    app.goTo(ScreenId::Profile);
    EXPECT_EQ(app.text("nom_txt"), "Wéma");
    EXPECT_EQ(app.text("phoneAmis_txt"), "88.99.00");
    EXPECT_EQ(app.text("chooseBoat"), "Kayak");
    EXPECT_EQ(app.settings().get(key::numberAppOpen), launches + 1);
}

} // namespace
} // namespace nautelo::test
