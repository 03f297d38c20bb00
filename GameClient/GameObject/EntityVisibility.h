#pragma once
// The visible bitmask of an entity that every render context shows, as the engine gives each new entity.
#include <cstdint>

namespace EntityVisibility
{
inline constexpr uint32_t kAllContexts = 0xFFFFFFFFu;
} // namespace EntityVisibility
