/*
 * Reads shader library files into lists of effect names and makes techniques from those names.
 * LoadShaderLibrary must have succeeded for a library before CreateTechnique can find its effects.
 * Libraries are searched in load order, so the earliest one wins when two list the same effect.
 */
#include "Platform/Engine/VisShaders_cl.h"

#include "Platform/Engine/VCompiledTechnique.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/OS/PathResolve.h"

#include <sstream>

namespace Vision
{
VisShaders_cl Shaders;
}

bool VisShaders_cl::LoadShaderLibrary(const char* path)
{
    if (!path || !*path) return false;
    // A loaded library is not read again, so changes to its file take effect only after UnloadAll.
    if (IsLibraryLoaded(path)) return true;
    // Library paths are written from the data root ("\\Shaders\\X.ShaderLib").
    std::string_view relative(path);
    while (!relative.empty() && (relative.front() == '\\' || relative.front() == '/'))
        relative.remove_prefix(1);
    std::string text;
    if (!Vision::File.ReadText(relative, text)) return false;
    // Stored under the path as given, not the stripped one, because IsLibraryLoaded compares
    // against the caller's spelling.
    Library library{path, {}};
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
    {
        std::istringstream in(line);
        std::string kind;
        std::string name;
        // The keyword is case-sensitive and words after the name are ignored: "effect Glow x" adds
        // Glow. Blank lines and a lone "effect" fail the extraction and are skipped.
        if (in >> kind >> name && kind == "effect") library.effects.push_back(name);
    }
    m_libraries.push_back(std::move(library));
    return true;
}

bool VisShaders_cl::IsLibraryLoaded(const char* path) const
{
    for (const Library& library : m_libraries)
    {
        if (OS::EqualsIgnoreCase(library.path, path)) return true;
    }
    return false;
}

VCompiledTechnique* VisShaders_cl::CreateTechnique(const char* effectName, const char* parameters)
{
    for (const Library& library : m_libraries)
    {
        for (const std::string& effect : library.effects)
        {
            // The technique gets the library's spelling of the name, not the caller's.
            if (OS::EqualsIgnoreCase(effect, effectName ? effectName : ""))
                return new VCompiledTechnique(effect.c_str(), parameters ? parameters : "");
        }
    }
    return nullptr;
}

void VisShaders_cl::UnloadAll()
{
    m_libraries.clear();
}
