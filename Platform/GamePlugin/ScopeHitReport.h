#pragma once
// What the plug-in's hit scopes, traps and projectiles tell a character when they touch something, through the
// engine's message channel: a scope report goes to the character that owns the scope (message 11, or 20), an
// entity hit to the character that was hit (message 14). The reports live for the call only.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>

class VRefCounter;
class VisBaseEntity_cl;

inline constexpr int32_t kScopeHitMessage = 11;
inline constexpr int32_t kEntityHitMessage = 14;
inline constexpr int32_t kScopeHitMessage2 = 20;

// Whose scope it is: the skill and the judgment that made it. A skill id of 0 is no report.
struct ScopeOwnerInfo
{
    int32_t skillId = 0;
    const VRefCounter* trigger = nullptr;
    // The part of the character that was hit (entity hits).
    uint8_t hitPart = 0;
};

struct ScopeHitReport
{
    hkvVec3 start{0.0f, 0.0f, 0.0f};
    hkvVec3 end{0.0f, 0.0f, 0.0f};
    // What the scope touched; null for the ground.
    VisBaseEntity_cl* touched = nullptr;
    int32_t value = 0;
    uint8_t attackKind = 0;
    uint8_t hitKind = 0;
    // 1: the scope is a trap's.
    uint8_t fromTrap = 0;
};
