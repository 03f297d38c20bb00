#pragma once
// Libraries loaded at run time. Only a file beside the running executable is ever loaded, so a library of the
// same name elsewhere on the search path or in the working directory cannot stand in for it.
#include <string_view>

namespace OS
{
// Null when the file is not there or does not load.
void* LoadLibraryBesideExecutable(std::string_view fileName);
void FreeLibrary(void* library);
} // namespace OS
