// Fails the reading of one file, or a look at it, as a disk or a process short of handles can, and
// lets everything else through. Preloaded into the app: ONE_FAILED_READ names the end of the
// file's path, and ONE_FAILED_READ_AS how it fails:
// - "open EIO" or "open EMFILE": its first opening;
// - "read EIO": its first read; "short": a read that ends halfway through the file;
// - "stat EIO": its first look by path; "every stat EIO": every look by path;
// - "fstat EIO": every look at a handle opened on it, as when the disk cannot tell its size or its
//   kind.
// Each failed call says so on the standard error, "one failed read: struck CALL", so that a test
// can tell a fault that struck from one that found no call to fail.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <tuple>

namespace {

std::string_view setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

const std::string_view fault = setting("ONE_FAILED_READ_AS");
const bool readFails = fault == "read EIO" || fault == "short";
/// The fault that strikes once has struck.
std::atomic<bool> spent = false;
/// The file's handle, from its opening to its closing.
std::atomic<int> watched = -1;
/// For a short read: the first half has been given, and the next read ends the file.
std::atomic<bool> halfGiven = false;

bool isTheFile(const char* path)
{
    const std::string_view end = setting("ONE_FAILED_READ");
    const std::string_view name = path ? path : "";
    return !end.empty() && name.ends_with(end)
           && (name.size() == end.size() || name[name.size() - end.size() - 1] == '/');
}

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

void tellStruck(const char* call)
{
    std::array<char, 80> line{};
    const int length =
        std::snprintf(line.data(), line.size(), "one failed read: struck %s\n", call);
    if (length > 0)
        std::ignore = ::write(STDERR_FILENO, line.data(),
                              std::min(static_cast<std::size_t>(length), line.size() - 1));
}

int failWith(const char* call, int cause)
{
    tellStruck(call);
    errno = cause;
    return -1;
}

/// Whether this call is the fault that strikes once, which it then spends.
bool strikes(std::string_view kind, const char* path)
{
    return fault == kind && isTheFile(path) && !spent.exchange(true);
}

/// A look by path when `path` is set, else at the handle; an empty path with a handle is the look
/// at the handle that the "at" calls make.
bool lookFails(int file, const char* path)
{
    if (path && *path)
        return strikes("stat EIO", path) || (fault == "every stat EIO" && isTheFile(path));
    return fault == "fstat EIO" && file >= 0 && file == watched;
}

int openFile(const char* real, const char* path, int flags, va_list rest)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE)
        mode = va_arg(rest, mode_t);
    if (fault.starts_with("open ") && strikes(fault, path))
        return failWith(real, fault == "open EMFILE" ? EMFILE : EIO);
    const auto realOpen = next<int (*)(const char*, int, ...)>(real);
    const int file = realOpen(path, flags, mode);
    if (file >= 0 && isTheFile(path) && (!spent || fault == "fstat EIO"))
        watched = file;
    return file;
}

} // namespace

extern "C" int open64(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int file = openFile("open64", path, flags, rest);
    va_end(rest);
    return file;
}

extern "C" int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int file = openFile("open", path, flags, rest);
    va_end(rest);
    return file;
}

extern "C" ssize_t read(int file, void* bytes, size_t count)
{
    static const auto realRead = next<ssize_t (*)(int, void*, size_t)>("read");
    if (!readFails || spent || file < 0 || file != watched)
        return realRead(file, bytes, count);
    if (fault == "short" && !halfGiven) {
        halfGiven = true;
        return realRead(file, bytes, count / 2);
    }
    spent = true;
    watched = -1;
    if (fault == "short") {
        tellStruck("read");
        return 0;
    }
    return failWith("read", EIO);
}

extern "C" int close(int file)
{
    static const auto realClose = next<int (*)(int)>("close");
    if (file >= 0 && file == watched)
        watched = -1; // Its number may go to another file.
    return realClose(file);
}

extern "C" int statx(int folder, const char* path, int flags, unsigned int mask,
                     struct statx* state) noexcept
{
    static const auto real =
        next<int (*)(int, const char*, int, unsigned int, struct statx*)>("statx");
    return lookFails(folder, path) ? failWith("statx", EIO)
                                   : real(folder, path, flags, mask, state);
}

extern "C" int stat(const char* path, struct stat* state) noexcept
{
    static const auto real = next<int (*)(const char*, struct stat*)>("stat");
    return lookFails(-1, path) ? failWith("stat", EIO) : real(path, state);
}

extern "C" int lstat(const char* path, struct stat* state) noexcept
{
    static const auto real = next<int (*)(const char*, struct stat*)>("lstat");
    return lookFails(-1, path) ? failWith("lstat", EIO) : real(path, state);
}

extern "C" int fstat(int file, struct stat* state) noexcept
{
    static const auto real = next<int (*)(int, struct stat*)>("fstat");
    return lookFails(file, nullptr) ? failWith("fstat", EIO) : real(file, state);
}

extern "C" int fstatat(int folder, const char* path, struct stat* state, int flags) noexcept
{
    static const auto real = next<int (*)(int, const char*, struct stat*, int)>("fstatat");
    return lookFails(folder, path) ? failWith("fstatat", EIO) : real(folder, path, state, flags);
}

// The same calls under the names that large-file builds link to.
extern "C" int stat64(const char* path, struct stat64* state) noexcept
{
    static const auto real = next<int (*)(const char*, struct stat64*)>("stat64");
    return lookFails(-1, path) ? failWith("stat64", EIO) : real(path, state);
}

extern "C" int lstat64(const char* path, struct stat64* state) noexcept
{
    static const auto real = next<int (*)(const char*, struct stat64*)>("lstat64");
    return lookFails(-1, path) ? failWith("lstat64", EIO) : real(path, state);
}

extern "C" int fstat64(int file, struct stat64* state) noexcept
{
    static const auto real = next<int (*)(int, struct stat64*)>("fstat64");
    return lookFails(file, nullptr) ? failWith("fstat64", EIO) : real(file, state);
}

extern "C" int fstatat64(int folder, const char* path, struct stat64* state, int flags) noexcept
{
    static const auto real = next<int (*)(int, const char*, struct stat64*, int)>("fstatat64");
    return lookFails(folder, path) ? failWith("fstatat64", EIO) : real(folder, path, state, flags);
}
