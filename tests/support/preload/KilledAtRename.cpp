// Preloaded into the app, ends it as a kill or a power cut would, at the moment a copy is about to
// take the place of the file that KILLED_AT_RENAME_OF names.

#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

extern "C" int rename(const char* path, const char* newPath)
{
    if (const char* name = std::getenv("KILLED_AT_RENAME_OF");
        name && std::string(newPath).ends_with(std::string("/") + name))
        ::kill(::getpid(), SIGKILL);
    using Rename = int (*)(const char*, const char*);
    return reinterpret_cast<Rename>(::dlsym(RTLD_NEXT, "rename"))(path, newPath);
}
