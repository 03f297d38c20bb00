#include "Platform/OS/Library.h"

#include <dlfcn.h>
#include <string>
#include <unistd.h>

namespace OS
{
void* LoadLibraryBesideExecutable(std::string_view fileName)
{
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string_view::npos)
        return nullptr;
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return nullptr;
    std::string full(path, static_cast<size_t>(length));
    full = full.substr(0, full.find_last_of('/') + 1) + std::string(fileName);
    return ::dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void FreeLibrary(void* library)
{
    if (library)
        ::dlclose(library);
}
} // namespace OS
