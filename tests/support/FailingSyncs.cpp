// fsync and fdatasync as a disk answers them when it cannot keep what it was given. In a test
// program they fail while a FailingSyncs lives; preloaded into the app, they fail from the start.

#include "support/Harness.h"

#include <dlfcn.h>

#include <atomic>
#include <cerrno>

namespace {

#ifdef SYNCS_FAIL_FROM_THE_START
std::atomic<int> failing = 1;
#else
std::atomic<int> failing = 0;
#endif

int sync(const char* name, int file)
{
    if (failing > 0) {
        errno = EIO;
        return -1;
    }
    using Sync = int (*)(int);
    return reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, name))(file);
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

namespace nautelo::test {

FailingSyncs::FailingSyncs()
{
    ++failing;
}

FailingSyncs::~FailingSyncs()
{
    --failing;
}

} // namespace nautelo::test
