#pragma once
// The plug-in's attack-target arrays: per target position of the attack being judged, the target's id, its
// damage and its damage flags.
#include <array>
#include <cstddef>
#include <cstdint>

constexpr size_t kAttackTargetCount = 100;
extern std::array<uint32_t, kAttackTargetCount> g_dwAttackTarget;
extern std::array<int32_t, kAttackTargetCount> g_nAttackTargetDamage;
extern std::array<uint8_t, kAttackTargetCount> g_bAttackTargetDamageFlag;
