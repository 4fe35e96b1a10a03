#include "device/DiskFolder.h"
#include "support/AppDriver.h"

#include <QProcess>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <regex>

namespace nautelo::test {
namespace {

using testing::HasSubstr;

/// A copy that a write of another run left: the program draws a token of its own.
std::string copyOf(const std::string& path, const std::string& unique)
{
    return path + unfinishedCopyMarker + "t0k3nz9q" + unique;
}

/// The program itself, started and then ended by a signal once it has asked for the probe page.
struct CutShortWrite : testing::Test {
    /// Its output. `tracer`, when given, starts the app and is the parent of its process.
    std::string launchAndQuit(QStringList tracer = {})
    {
        const auto launches = app.web.requests(probePath).size() + 1;
        const auto settings =
            folder.write("nautelo.ini", "[pages]\nprobe = " + app.config.probePage + "\n");
        QStringList program = tracer;
        program << programPath("nautelo").c_str() << "--config" << settings.c_str() << "--data-dir"
                << app.dataFolder.path().c_str();
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program.takeFirst(), program);
        EXPECT_TRUE(eventually([&] { return app.web.requests(probePath).size() == launches; }));
        signalIfRunning(appId(!tracer.isEmpty()), SIGTERM);
        EXPECT_TRUE(process.waitForFinished());
        return process.readAll().toStdString();
    }

    /// None once it has ended.
    pid_t appId(bool traced) const
    {
        if (process.state() != QProcess::Running)
            return 0;
        const auto started = std::to_string(process.processId());
        if (!traced)
            return static_cast<pid_t>(process.processId());
        std::ifstream children("/proc/" + started + "/task/" + started + "/children");
        pid_t child = 0;
        return children >> child ? child : 0;
    }

    /// The copies that writes left anywhere in the app's data.
    std::vector<std::string> copies() const
    {
        std::vector<std::string> found;
        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(app.dataFolder.path())) {
            if (entry.path().filename().string().find(unfinishedCopyMarker) != std::string::npos)
                found.push_back(entry.path());
        }
        return found;
    }

    AppDriver app;
    TemporaryFolder folder;
    QProcess process;
};

TEST_F(CutShortWrite, TheCleanUpUnlinksOnlyTheAppsCopiesAndNothingThroughALinkedFolder)
{
    const auto data = app.dataFolder.path() + '/';
    const std::vector<std::string> leftovers{copyOf("stores/myAppSavedData45.json", "Rf3Kuc"),
                                             copyOf("tides/NOUMEA_NUMBO/tidesData.xml", "a1b2c3"),
                                             "horaires3.xml" + std::string(unfinishedCopyMarker)
                                                 + "Xk9qWb"};
    const std::vector<std::string> kept{
        "stores/myAppSavedData45.json.backup", "horaires3.xml.backup", "horaires3.xml.XkqWbe",
        "photos/notes.txt", "photos/photo" + std::string(unfinishedCopyMarker) + "AbCdEf.jpg"};
    TemporaryFolder elsewhere;
    for (const auto& path : leftovers)
        app.dataFolder.write(path, "half");
    for (const auto& path : kept)
        app.dataFolder.write(path, "mine");
    // Only the rule on links spares these, as they are named and dated as leftovers are.
    for (const auto& name :
         {copyOf("tidesData.xml", "AbCdEf"), std::string("tidesData.xml.AbCdEf")})
        elsewhere.write(name, "not the app's");
    std::filesystem::create_directory_symlink(elsewhere.path(), data + "tides/X");

    const auto trace = folder.path() + "/unlinks";
    const auto output = launchAndQuit(
        {"strace", "-f", "-qq", "-y", "-e", "trace=unlink,unlinkat,rmdir", "-o", trace.c_str()});

    // unlink("PATH"), rmdir("PATH"), unlinkat(AT_FDCWD, "PATH", 0) or unlinkat(3</FOLDER>, "NAME",
    // 0)
    const std::regex unlink(
        R"((?:unlink|unlinkat|rmdir)\((?:AT_FDCWD, |\d+<([^>]*)>, )?"([^"]*)\")");
    std::vector<std::string> unlinked;
    std::ifstream lines(trace);
    ASSERT_TRUE(lines) << "strace made no trace";
    for (std::string line; std::getline(lines, line);) {
        if (std::smatch call; std::regex_search(line, call, unlink)) {
            const std::string path =
                call[1].matched ? call[1].str() + '/' + call[2].str() : call[2];
            unlinked.push_back(std::filesystem::weakly_canonical(path));
        }
    }
    for (const auto& path : unlinked)
        EXPECT_TRUE(path.starts_with(data)) << path;
    for (const auto& path : leftovers) {
        EXPECT_THAT(unlinked, testing::Contains(data + path));
        EXPECT_THAT(output, HasSubstr("Removed " + path + ", left by a write cut short"));
    }
    for (const auto& path : kept)
        EXPECT_EQ(*app.storage().read(path), "mine") << path;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(elsewhere.path()), {}), 2);
}

TEST_F(CutShortWrite, AKillAtTheRenameLeavesTheStoreWholeAndNoCopyAfterTheNextStart)
{
    launchAndQuit();
    const auto before = *app.storage().read("stores/myAppSavedData45.json");

    auto killed = QProcessEnvironment::systemEnvironment();
    killed.insert("LD_PRELOAD", KILLED_AT_RENAME);
    killed.insert("KILLED_AT_RENAME_OF", "myAppSavedData45.json");
    // The address sanitizer, when there is one, would rather come first.
    killed.insert("ASAN_OPTIONS", killed.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    process.setProcessEnvironment(killed);
    launchAndQuit();
    EXPECT_EQ(process.exitStatus(), QProcess::CrashExit);
    const auto left = copies();
    ASSERT_EQ(left.size(), 1);
    EXPECT_EQ(*app.storage().read("stores/myAppSavedData45.json"), before);

    process.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    const auto output = launchAndQuit();
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_THAT(copies(), testing::IsEmpty());
    const auto removed = std::filesystem::relative(left.front(), app.dataFolder.path()).string();
    EXPECT_THAT(output, HasSubstr("Removed " + removed + ", left by a write cut short"));
    EXPECT_NE(*app.storage().read("stores/myAppSavedData45.json"), before);
}

} // namespace
} // namespace nautelo::test
