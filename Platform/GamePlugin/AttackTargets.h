#pragma once
// The plug-in's attack-target arrays: per target position (0..99) of the attack being judged, the target's id,
// the reaction asked of it, the part hit, its damage and attribute damage, its damage flags, the push and fly
// speed of the hit, and the target's defence type and super-armour gauge after it. The number of valid
// positions is the caller's hit count.
#include "Platform/Engine/hkvVec3.h"

#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kAttackTargetCount = 100;
// The hit part of a position that no area test wrote.
constexpr uint8_t kNoHitPart = 255;
extern std::array<uint32_t, kAttackTargetCount> g_dwAttackTarget;
extern std::array<uint8_t, kAttackTargetCount> g_bAttackTargetReactionType;
extern std::array<uint8_t, kAttackTargetCount> g_byAttackTargetHitPart;
extern std::array<int32_t, kAttackTargetCount> g_nAttackTargetDamage;
extern std::array<int32_t, kAttackTargetCount> g_nAttackTargetAttrDamage;
extern std::array<uint8_t, kAttackTargetCount> g_bAttackTargetDamageFlag;
extern std::array<hkvVec3, kAttackTargetCount> g_vAttackTargetExtraMove;
extern std::array<float, kAttackTargetCount> g_fAttackTargetFlySpeed;
extern std::array<uint8_t, kAttackTargetCount> g_byDefenceType;
extern std::array<float, kAttackTargetCount> g_fCurSuperArmorGage;
