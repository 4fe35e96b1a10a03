/*
 * Puts the test process into states that a test cannot wait for: no display, no room on the disk,
 * a file or folder whose rights forbid access. The guards change limits, signals, rights and
 * capabilities in their constructors and undo that in their destructors, so they belong in nested
 * scopes, and those that lower capabilities must end on the thread that made them. The event
 * helpers poll a condition while they run Qt's queue.
 */
#include "support/Harness.h"

#include "app/QtSetUp.h"
#include "support/services/LoopbackServer.h"

#include <QCoreApplication>
#include <QSslCertificate>
#include <QSslConfiguration>

#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>

namespace nautelo::test {

void setUpOffscreenQt()
{
    // Qt chooses its platform when the application object is built, so this must run before that;
    // set later, the variable would change nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu --disable-background-networking");
    setUpQt();
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds patience)
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents leaves deleteLater requests pending, so they
        // are carried out here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void letEventsPass(std::chrono::milliseconds duration)
{
    eventually([] { return false; }, duration);
}

void trust(const LoopbackServer& server)
{
    auto configuration = QSslConfiguration::defaultConfiguration();
    configuration.addCaCertificate(
        QSslCertificate(QByteArray::fromStdString(server.certificate())));
    QSslConfiguration::setDefaultConfiguration(configuration);
}

std::string programPath(const std::string& name)
{
    return QCoreApplication::applicationDirPath().toStdString() + '/' + name;
}

bool signalIfRunning(std::int64_t process, int signal)
{
    // Negative ids would reach groups as well, and -1 nearly everything. A child that has ended
    // but has not been waited for still counts as running.
    return process > 0 && ::kill(static_cast<pid_t>(process), signal) == 0;
}

FullDisk::FullDisk()
{
    // A write past the limit then fails as for want of room, and does not end the process.
    m_onTooLarge = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_limit = limit.rlim_cur;
    // Only the soft limit falls. The hard one stays, so the destructor may raise it again without
    // special rights.
    limit.rlim_cur = 0;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        throw std::runtime_error("cannot limit the size of files");
}

FullDisk::~FullDisk()
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = m_limit;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Last, so that no write can meet the limit with the signal's old effect back in force.
    std::signal(SIGXFSZ, m_onTooLarge);
}

namespace {

using Powers = std::array<__user_cap_data_struct, 2>;

/// The capabilities that this thread may use.
std::optional<Powers> powers()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    Powers data{};
    if (::syscall(SYS_capget, &header, data.data()) != 0)
        return std::nullopt;
    return data;
}

bool usePowers(const Powers& data)
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data.data()) == 0;
}

} // namespace

ReadOnlyFolder::ReadOnlyFolder(std::string path)
    : m_path(std::move(path))
{
    auto lowered = powers();
    if (!lowered)
        throw std::runtime_error("cannot read the thread's capabilities");
    // Capabilities 0 to 31 sit in the first word. Only the effective set is lowered; the permitted
    // set keeps the power, which is what lets the destructor take it back.
    m_powers = (*lowered)[0].effective;
    (*lowered)[0].effective &= ~(1U << CAP_DAC_OVERRIDE);
    if (::chmod(m_path.c_str(), S_IRUSR | S_IXUSR) != 0 || !usePowers(*lowered))
        throw std::runtime_error("cannot make " + m_path + " read-only");
}

ReadOnlyFolder::~ReadOnlyFolder()
{
    if (auto restored = powers()) {
        (*restored)[0].effective = m_powers;
        usePowers(*restored);
    }
    ::chmod(m_path.c_str(), S_IRWXU);
}

UnreadableFile::UnreadableFile(std::string path)
    : m_path(std::move(path))
{
    struct stat file {};
    auto lowered = powers();
    if (::stat(m_path.c_str(), &file) != 0 || !lowered)
        throw std::runtime_error("cannot look at " + m_path);
    // Drops the file type and keeps the rights: 0100644 becomes 0644.
    m_rights = file.st_mode & 07777;
    // CAP_DAC_READ_SEARCH goes too, since by itself it lets root read a file of mode 0.
    m_powers = (*lowered)[0].effective;
    (*lowered)[0].effective &= ~(1U << CAP_DAC_OVERRIDE | 1U << CAP_DAC_READ_SEARCH);
    if (::chmod(m_path.c_str(), 0) != 0 || !usePowers(*lowered))
        throw std::runtime_error("cannot make " + m_path + " unreadable");
}

UnreadableFile::~UnreadableFile()
{
    if (auto restored = powers()) {
        (*restored)[0].effective = m_powers;
        usePowers(*restored);
    }
    ::chmod(m_path.c_str(), m_rights);
}

FileState fileState(const std::string& path)
{
    struct stat file {};
    // A path that cannot be looked at gives the default state, so two looks at a missing file are
    // equal.
    if (::stat(path.c_str(), &file) != 0)
        return {};
    if (!S_ISREG(file.st_mode)) // Its bytes are not there to be read, and a FIFO would wait.
        return {.inode = file.st_ino,
                .modified = file.st_mtim.tv_sec * 1'000'000'000LL + file.st_mtim.tv_nsec};
    std::ifstream bytes(path, std::ios::binary);
    return {.bytes = {std::istreambuf_iterator<char>(bytes), {}},
            .inode = file.st_ino,
            .modified = file.st_mtim.tv_sec * 1'000'000'000LL + file.st_mtim.tv_nsec};
}

TemporaryFolder::TemporaryFolder()
    : m_path(std::filesystem::temp_directory_path() / "nautelo-XXXXXX")
{
    if (!::mkdtemp(m_path.data()))
        throw std::runtime_error("cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& text) const
{
    const auto file = std::filesystem::path(m_path) / name;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(file, std::ios::binary) << text;
    return file;
}

} // namespace nautelo::test
