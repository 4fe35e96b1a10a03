#include "support/AppDriver.h"

#include <QProcess>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>

namespace nautelo::test {
namespace {

/// This process's environment, with the library preloaded into the program. The address
/// sanitizer, when there is one, would rather come first.
QProcessEnvironment preloading(const char* library)
{
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", library);
    environment.insert("ASAN_OPTIONS",
                       environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    return environment;
}

/// The same with the failed read or look of one file, of the kind that `as` names.
QProcessEnvironment failingOnce(const std::string& file, const char* as)
{
    auto environment = preloading(ONE_FAILED_READ);
    environment.insert("ONE_FAILED_READ", QString::fromStdString(file));
    environment.insert("ONE_FAILED_READ_AS", as);
    return environment;
}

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

    /// Starts it in that environment once it has asked for the probe page, ends it by SIGTERM
    /// and gives its output. It must end promptly, and well.
    std::string launchAndQuit(const QProcessEnvironment& environment)
    {
        process.setProcessEnvironment(environment);
        start("[pages]\nprobe = " + app.config.probePage + "\n");
        EXPECT_TRUE(started(app.web.requests(probePath).size() + 1));
        EXPECT_TRUE(signalIfRunning(process.processId(), SIGTERM));
        if (process.state() != QProcess::NotRunning && !process.waitForFinished(quitTime)) {
            ADD_FAILURE() << "still running " << quitTime << " ms after SIGTERM";
            process.kill();
            process.waitForFinished();
        }
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(process.exitCode(), 0);
        return process.readAll().toStdString();
    }

    /// With room for a busy machine and the sanitizers: it takes a fraction of a second.
    static constexpr int quitTime = 10'000;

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
    launchAndQuit(QProcessEnvironment::systemEnvironment());
    const auto before = *app.storage().read("stores/myAppSavedData45.json");

    struct Fault {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        std::function<void()> inChild;
    };
    const Fault failingSyncs{.environment = preloading(FAILING_SYNCS)};
    const Fault noRoom{.inChild = [] {
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }};
    for (const auto& fault : {failingSyncs, noRoom}) {
        process.setChildProcessModifier(fault.inChild);
        EXPECT_THAT(launchAndQuit(fault.environment),
                    HasSubstr("Store not saved: cannot write stores/myAppSavedData45.json"));
        EXPECT_EQ(*app.storage().read("stores/myAppSavedData45.json"), before);
    }
}

TEST_F(Program, KeepsItsStoreThroughEveryFailedLookOrReadAndReadsItAtTheNextLaunch)
{
    const std::string path = "stores/myAppSavedData45.json";
    const std::string fullPath = app.dataFolder.path() + "/" + path;
    const auto fillProfile = [&](double launches) {
        setLanguage(app.settings(), Language::English);
        for (const auto answered : {key::tutoPlayed, key::newfunction_showed, key::astuceDisplayed})
            app.settings().set(answered, true);
        app.settings().set(key::user_name, "Wéma");
        app.settings().set(key::phoneNumber_friend, "88.99.00");
        app.settings().set(key::boat, "Kayak");
        app.settings().set(key::numberAppOpen, launches);
        ASSERT_TRUE(app.settings().save());
    };
    fillProfile(4);
    double launches = 4;
    const std::string week = "tides/NOUMEA_NUMBO/tidesData.xml";
    ASSERT_TRUE(app.storage().write(week, "<week/>"));
    const auto weekInHand = fileState(app.dataFolder.path() + "/" + week);

    // A store that could not be read stays as it is. A look that fails is no reason to take a file
    // for absent or empty, nor the data folder for one to make: the store is read whole, and
    // counts the launch, and the week in hand stays. What is at the store's path but is no file
    // goes aside, and the app starts on a new store: it neither waits on a FIFO nor reads a device
    // without end.
    enum class Outcome { LeftUnread, Read, SetAside };
    struct Fault {
        const char* as;
        std::string file;
        Outcome outcome;
    };
    const std::vector<Fault> faults{
        // Reads that fail.
        {"open EIO", path, Outcome::LeftUnread},
        {"open EMFILE", path, Outcome::LeftUnread},
        {"read EIO", path, Outcome::LeftUnread},
        {"short", path, Outcome::LeftUnread},
        // Looks that fail.
        {"fstat EIO", path, Outcome::Read},
        {"stat EIO", app.dataFolder.path(), Outcome::Read},
        {"stat EIO", week, Outcome::Read},
        // No file at all.
        {"a FIFO", path, Outcome::SetAside},
        {"a device", path, Outcome::SetAside},
    };
    const auto text = [&](key::Text key) { return app.settings().get(key).value_or(""); };
    const auto readsTheProfile = [&](const std::string& row) {
        app.quit(); // So that the store is read again, from its file.
        EXPECT_EQ(text(key::user_name), "Wéma") << row;
        EXPECT_EQ(text(key::phoneNumber_friend), "88.99.00") << row;
        EXPECT_EQ(text(key::boat), "Kayak") << row;
        EXPECT_EQ(app.settings().get(key::numberAppOpen), ++launches) << row;
    };
    for (const auto& fault : faults) {
        const std::string row = std::string(fault.as) + " on " + fault.file;
        auto environment = QProcessEnvironment::systemEnvironment();
        if (fault.outcome == Outcome::SetAside) {
            app.quit();
            std::filesystem::remove(fullPath);
            if (fault.as == std::string_view("a FIFO"))
                ASSERT_EQ(::mkfifo(fullPath.c_str(), 0600), 0);
            else
                std::filesystem::create_symlink("/dev/zero", fullPath);
        } else {
            environment = failingOnce(fault.file, fault.as);
        }
        const auto stored = fileState(fullPath);
        const auto output = launchAndQuit(environment);
        EXPECT_TRUE(fileState(app.dataFolder.path() + "/" + week) == weekInHand) << row;

        if (fault.outcome == Outcome::SetAside) {
            EXPECT_THAT(output, HasSubstr(path + ": cannot read " + path + ": " + fault.as
                                          + " is there, not a file; kept as " + path + ".damaged"))
                << row;
            EXPECT_EQ(std::filesystem::symlink_status(fullPath + ".damaged").type(),
                      fault.as == std::string_view("a FIFO") ? std::filesystem::file_type::fifo
                                                             : std::filesystem::file_type::symlink)
                << row;
            std::filesystem::remove(fullPath + ".damaged");
            // The launch was counted in a new store, which takes the profile written after it.
            EXPECT_EQ(app.settings().get(key::numberAppOpen), 1) << row;
            EXPECT_EQ(text(key::user_name), "") << row;
            launches = 1;
            fillProfile(launches);
            launchAndQuit(QProcessEnvironment::systemEnvironment());
            readsTheProfile(row);
            continue;
        }
        EXPECT_THAT(output, HasSubstr("one failed read: struck ")) << row;
        EXPECT_EQ(app.storage().list("stores").size(), 1) << row << ": nothing set aside";
        if (fault.outcome == Outcome::LeftUnread) {
            EXPECT_THAT(output, HasSubstr(path + ": cannot read " + path
                                          + "; left as it is, and not written in this run"))
                << row;
            EXPECT_THAT(output, HasSubstr("Store not saved: " + path + " is unreadable")) << row;
            EXPECT_TRUE(fileState(fullPath) == stored) << row;
            continue;
        }
        EXPECT_THAT(output, testing::Not(HasSubstr(path + ":"))) << row;
        readsTheProfile(row);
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

TEST_F(Program, SetsADamagedStoreAsideUnderAFreeNameAndNeverWritesOverOneOrThroughALink)
{
    const std::string path = "stores/myAppSavedData45.json";
    const std::string fullPath = app.dataFolder.path() + "/" + path;
    const std::string aside = fullPath + ".damaged";
    const std::string outside = folder.path() + "/outside.json";
    // Names that looks cannot tell are taken: a store set aside earlier, none of whose looks work,
    // and a link that leads nowhere, which a look takes for nothing.
    const std::string earlier(552, 'e');
    const struct {
        const char* takenBy;
        std::function<void()> take;
        const char* lookFault;
    } cases[] = {
        {"an earlier store", [&] { std::ofstream(aside) << earlier; }, "every stat EIO"},
        {"a dangling link", [&] { std::filesystem::create_symlink(outside, aside); }, nullptr},
    };
    for (const auto& [takenBy, take, lookFault] : cases) {
        SCOPED_TRACE(takenBy);
        app.quit();
        std::filesystem::remove_all(app.dataFolder.path() + "/stores");
        ASSERT_TRUE(app.storage().write(path, ""));
        take();
        const auto asideBefore = fileState(aside);

        const auto output = launchAndQuit(lookFault ? failingOnce(path + ".damaged", lookFault)
                                                    : QProcessEnvironment::systemEnvironment());

        EXPECT_THAT(output, HasSubstr(path + ": not a store; kept as " + path + ".damaged-2"));
        // The rename alone tells that the name is taken: nothing looks at it first.
        EXPECT_THAT(output, testing::Not(HasSubstr("one failed read: struck")));
        EXPECT_TRUE(fileState(aside) == asideBefore);
        if (lookFault) {
            EXPECT_EQ(fileState(aside).bytes, earlier);
        } else {
            EXPECT_TRUE(std::filesystem::is_symlink(aside));
            EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(outside)));
        }
        const auto setAside = app.storage().read(path + ".damaged-2");
        EXPECT_TRUE(setAside && setAside->empty());
        EXPECT_EQ(app.settings().get(key::numberAppOpen), 1) << "counted in a new store";
    }
}

} // namespace
} // namespace nautelo::test
