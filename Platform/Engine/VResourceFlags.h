#pragma once
// The engine's resource flags that the program sets on resources and textures (SetResourceFlag).
#include <cstdint>

namespace VResourceFlag
{
// The resource is kept: render targets and the skills' animation set carry it.
inline constexpr uint32_t kKeep = 0x200u;
} // namespace VResourceFlag
