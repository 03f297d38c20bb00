#pragma once
// The engine's shader libraries and techniques (Vision::Shaders). The library format is the engine's; the
// stand-in reads a text file of ours under the library's name listing its shader effects, one
// `effect <name>` per line. A technique can be made from any effect of a loaded library.
#include <string>
#include <vector>

class VCompiledTechnique;

class VisShaders_cl
{
public:
    // True when the library is loaded now or was before; false for a file found nowhere.
    bool LoadShaderLibrary(const char* path);
    bool IsLibraryLoaded(const char* path) const;
    // A new technique (the caller takes the reference) or null when no loaded library has the effect (names
    // compared without case).
    VCompiledTechnique* CreateTechnique(const char* effectName, const char* parameters = "");
    void UnloadAll();
    // After a world is torn down the compiled effects are dropped and every shader assignment file is read
    // again; the stand-in counts both.
    void ResetCompiledEffectCaches() { ++m_effectCacheResets; }
    void ReloadAllShaderAssignmentFiles() { ++m_assignmentReloads; }
    int GetEffectCacheResetCount() const { return m_effectCacheResets; }
    int GetAssignmentReloadCount() const { return m_assignmentReloads; }

private:
    struct Library
    {
        std::string path;
        std::vector<std::string> effects;
    };
    std::vector<Library> m_libraries;
    int m_effectCacheResets = 0;
    int m_assignmentReloads = 0;
};

namespace Vision
{
extern VisShaders_cl Shaders;
}
