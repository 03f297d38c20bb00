#pragma once
// The visible bitmask that every render context shows, as the engine gives each new entity and mesh object.
#include <cstdint>

namespace EntityVisibility
{
inline constexpr uint32_t kAllContexts = 0xFFFFFFFFu;
} // namespace EntityVisibility
