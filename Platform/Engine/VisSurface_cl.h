#pragma once
// The look of one surface of a mesh: its transparency mode and shader effect, which callers change and put back.
#include <cstdint>
#include <string>

struct VisSurface_cl
{
    int32_t transparency = 0; // 0 opaque; 2 drawn see-through
    std::string effect;       // the shader effect; empty: none
    bool operator==(const VisSurface_cl&) const = default;
};
