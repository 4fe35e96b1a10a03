// Fails the first reading of one file, as a disk or a process short of handles can, and lets every
// later one through. Preloaded into the app: ONE_FAILED_READ names the end of the file's path, and
// ONE_FAILED_READ_AS how it fails: "open EIO" or "open EMFILE" for the opening, "read EIO" for the
// first read, "short" for a read that ends halfway through the file.

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <string_view>

namespace {

std::string_view setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

const std::string_view fault = setting("ONE_FAILED_READ_AS");
std::atomic<bool> spent = false;
/// The file's handle, from its opening to the read that fails.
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

} // namespace

extern "C" int open64(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list rest;
        va_start(rest, flags);
        mode = va_arg(rest, mode_t);
        va_end(rest);
    }
    const bool failing = !spent && isTheFile(path);
    if (failing && fault.starts_with("open ")) {
        spent = true;
        errno = fault == "open EMFILE" ? EMFILE : EIO;
        return -1;
    }
    static const auto realOpen = next<int (*)(const char*, int, ...)>("open64");
    const int file = realOpen(path, flags, mode);
    if (failing && file >= 0)
        watched = file;
    return file;
}

extern "C" ssize_t read(int file, void* bytes, size_t count)
{
    static const auto realRead = next<ssize_t (*)(int, void*, size_t)>("read");
    if (spent || file < 0 || file != watched)
        return realRead(file, bytes, count);
    if (fault == "short" && !halfGiven) {
        halfGiven = true;
        return realRead(file, bytes, count / 2);
    }
    spent = true;
    watched = -1;
    if (fault == "short")
        return 0;
    errno = EIO;
    return -1;
}

extern "C" int close(int file)
{
    static const auto realClose = next<int (*)(int)>("close");
    if (file >= 0 && file == watched)
        watched = -1; // Its number may go to another file.
    return realClose(file);
}
