// fsync and fdatasync as a disk answers them when it cannot keep what it was given, and a log of
// them with the renames between them. In a test program they fail while a FailingSyncs lives;
// preloaded into the app, they fail from the start. A rename that must not replace fails too while
// a NoRenameWithoutReplacing lives, as on file systems that cannot make one.

#include "support/Harness.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <mutex>

namespace {

#ifdef SYNCS_FAIL_FROM_THE_START
std::atomic<int> failing = 1;
#else
std::atomic<int> failing = 0;
#endif
std::atomic<int> failingFolders = 0;
std::atomic<int> noRenameWithoutReplacing = 0;

std::mutex logged;
std::vector<std::string>* log = nullptr;

void note(const std::string& line)
{
    const std::scoped_lock lock(logged);
    if (log)
        log->push_back(line);
}

template <typename Call>
Call next(const char* name)
{
    return reinterpret_cast<Call>(::dlsym(RTLD_NEXT, name));
}

int sync(const char* name, int file)
{
    struct stat kind {};
    const bool folder = ::fstat(file, &kind) == 0 && S_ISDIR(kind.st_mode);
    std::error_code unknown;
    note(
        std::string(name) + ' '
        + std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(file), unknown).string());
    if (failing > 0 || (folder && failingFolders > 0)) {
        errno = EIO;
        return -1;
    }
    return next<int (*)(int)>(name)(file);
}

} // namespace

extern "C" int fsync(int file)
{
    return sync("fsync", file);
}

extern "C" int fdatasync(int file)
{
    return sync("fdatasync", file);
}

extern "C" int rename(const char* path, const char* newPath)
{
    note(std::string("rename ") + path + ' ' + newPath);
    return next<int (*)(const char*, const char*)>("rename")(path, newPath);
}

extern "C" int renameat2(int folder, const char* path, int newFolder, const char* newPath,
                         unsigned int flags)
{
    if ((flags & RENAME_NOREPLACE) != 0 && noRenameWithoutReplacing > 0) {
        errno = EINVAL;
        return -1;
    }
    using Rename = int (*)(int, const char*, int, const char*, unsigned int);
    return next<Rename>("renameat2")(folder, path, newFolder, newPath, flags);
}

namespace nautelo::test {

NoRenameWithoutReplacing::NoRenameWithoutReplacing()
{
    ++noRenameWithoutReplacing;
}

NoRenameWithoutReplacing::~NoRenameWithoutReplacing()
{
    --noRenameWithoutReplacing;
}

FailingSyncs::FailingSyncs(Of which)
    : m_count(which == Of::Everything ? failing : failingFolders)
{
    ++m_count;
}

FailingSyncs::~FailingSyncs()
{
    --m_count;
}

RecordedSyncs::RecordedSyncs()
{
    const std::scoped_lock lock(logged);
    log = &m_lines;
}

RecordedSyncs::~RecordedSyncs()
{
    const std::scoped_lock lock(logged);
    log = nullptr;
}

std::vector<std::string> RecordedSyncs::lines() const
{
    const std::scoped_lock lock(logged);
    return m_lines;
}

} // namespace nautelo::test
