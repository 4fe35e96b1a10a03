#include "device/DiskFolder.h"
#include "support/AppDriver.h"

#include <QProcess>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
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
    /// Its output. `tracer`, when given, starts the app and is the parent of its process. The
    /// signal waits for `ready` too, when given.
    std::string launchAndQuit(const QStringList& tracer = {},
                              const std::function<bool()>& ready = {})
    {
        const auto launches = app.web.requests(probePath).size() + 1;
        const auto settings =
            folder.write("nautelo.ini", "[pages]\nprobe = " + app.config.probePage + "\n");
        QStringList program = tracer;
        program << programPath("nautelo").c_str() << "--config" << settings.c_str() << "--data-dir"
                << app.dataFolder.path().c_str();
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program.takeFirst(), program);
        EXPECT_TRUE(eventually(
            [&] { return app.web.requests(probePath).size() == launches && (!ready || ready()); }));
        signalIfRunning(appId(!tracer.isEmpty()), SIGTERM);
        const auto signalled = std::chrono::steady_clock::now();
        if (!process.waitForFinished()) {
            ADD_FAILURE() << "still running half a minute after the signal";
            signalIfRunning(appId(!tracer.isEmpty()), SIGKILL);
            process.waitForFinished();
        }
        quitTook = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - signalled);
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
    /// From the signal to the end of the program.
    std::chrono::milliseconds quitTook{};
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

TEST_F(CutShortWrite, AQuitDuringTheCleanUpsWalkEndsTheProgramAtOnce)
{
    // Some 120 of these long names fill each read of the folder, and each read is slowed to half
    // a second: the walk would take a minute. Only the walk reads this folder, so the start is not
    // slowed.
    const auto photos = app.dataFolder.path() + "/photos";
    std::filesystem::create_directory(photos);
    for (int photo = 0; photo < 120 * 120; ++photo)
        std::ofstream(photos + '/' + std::to_string(photo) + std::string(235, 'x'));
    // A read is in the trace once it has returned, before its delay.
    const auto trace = folder.path() + "/reads";
    const auto traceLines = [&] {
        std::vector<std::string> found;
        std::ifstream lines(trace);
        for (std::string line; std::getline(lines, line);)
            found.push_back(line);
        return found;
    };
    const auto isRead = [](const std::string& line) {
        return line.find("getdents64(") != std::string::npos;
    };
    // The leak checker, when there is one, cannot work under a tracer and would fail the exit.
    auto withoutLeakCheck = QProcessEnvironment::systemEnvironment();
    withoutLeakCheck.insert("ASAN_OPTIONS",
                            withoutLeakCheck.value("ASAN_OPTIONS") + ":detect_leaks=0");
    process.setProcessEnvironment(withoutLeakCheck);
    const auto output =
        launchAndQuit({"strace", "-f", "-qq", "-y", "--seccomp-bpf", "-e", "trace=getdents64", "-e",
                       "inject=getdents64:delay_exit=500ms", "-P",
                       std::filesystem::canonical(photos).c_str(), "-o", trace.c_str()},
                      [&] { return std::ranges::any_of(traceLines(), isRead); });
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << output;
    // It waits for the read under way at most, where waiting for the walk would take a minute.
    EXPECT_LT(quitTook, 10s);

    // The walk had begun the folder, and not come to its end, when the signal came.
    const auto lines = traceLines();
    const auto signal = std::ranges::find_if(lines, [](const std::string& line) {
        return line.find("--- SIGTERM") != std::string::npos;
    });
    ASSERT_NE(signal, lines.end()) << "strace saw no signal";
    const std::regex endOfFolder(R"(getdents64.* = 0( |$))");
    EXPECT_TRUE(std::any_of(lines.begin(), signal, isRead));
    EXPECT_TRUE(std::none_of(lines.begin(), signal, [&](const std::string& line) {
        return std::regex_search(line, endOfFolder);
    }));
}

} // namespace
} // namespace nautelo::test
