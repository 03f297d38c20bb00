#pragma once
// The shader library the overhead plates draw their quads with, in a data directory of its own while the object
// lives, so that a plate can be made.
#include "Platform/Engine/VisFile.h"
#include "tests/Support/TempDir.h"

namespace Testing
{
class PlateShaders
{
public:
    PlateShaders()
    {
        m_root.Write("shaders/GameSystem.ShaderLib", "effect Texture3DEffect\n");
        Vision::File.AddDataDirectory(m_root.Path());
    }
    ~PlateShaders() { Vision::File.RemoveDataDirectory(m_root.Path()); }
    PlateShaders(const PlateShaders&) = delete;
    PlateShaders& operator=(const PlateShaders&) = delete;

private:
    TempDir m_root;
};
} // namespace Testing
