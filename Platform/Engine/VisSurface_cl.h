#pragma once
// The look of one surface of a mesh: its name, its transparency mode and shader effect, which callers change and
// put back, and the base texture drawn on it (none until one is given).
#include <cstdint>
#include <string>

#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/VTextureObject.h"

struct VisSurface_cl
{
    int32_t transparency = 0; // 0 opaque; 2 drawn see-through
    std::string effect;       // the shader effect; empty: none
    std::string name;         // the material's name in the mesh; empty: unnamed
    VSmartPtr<VTextureObject> baseTexture;
    bool operator==(const VisSurface_cl&) const = default;
};
