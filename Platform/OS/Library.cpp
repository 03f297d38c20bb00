/*
 * Opens and closes shared libraries by a bare file name joined to the executable's directory.
 */
#include "Platform/OS/Library.h"

#include "Platform/OS/Processes.h"

#include <dlfcn.h>
#include <string>

namespace OS
{
void* LoadLibraryBesideExecutable(std::string_view fileName)
{
    // Refusing both separators keeps a name such as "../x.so" from leaving the directory.
    if (fileName.empty() || fileName.find_first_of("/\\") != std::string_view::npos)
        return nullptr;
    const std::string directory = GetExecutableDirectory();
    if (directory.empty())
        return nullptr;
    const std::string full = directory + "/" + std::string(fileName);
    // The slash in the path makes dlopen skip its search path, and RTLD_NOW makes unresolved
    // functions fail here rather than at their first call.
    return ::dlopen(full.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void FreeLibrary(void* library)
{
    if (library)
        ::dlclose(library);
}
} // namespace OS
