#pragma once
// The attack judgment's values that its file stores by position, named once for the hit code: the battle
// material of its hit sound, whether it is a projectile, and the slow-downs its hits give.
#include "GameClient/Action/AttackJudgmentTrigger.h"

#include <bit>
#include <cstdint>

namespace AttackJudgmentFields
{
// The key of the tb_FX_BattleMaterial_Link row whose sound and effect the hit plays.
inline int32_t BattleMaterial(const AttackJudgmentTrigger& t) { return t.m_aValue[1]; }
// Judgment type 7 grabs the player it hits, held at the attacker's bone that the judgment names.
inline bool IsGrab(const AttackJudgmentTrigger& t) { return t.m_nJudgmentType == 7; }
inline const char* GrabBone(const AttackJudgmentTrigger& t) { return t.m_aText[1].c_str(); }
// Judgment types 1 and 6 fire projectiles.
inline bool IsProjectile(const AttackJudgmentTrigger& t) { return t.m_nJudgmentType == 1 || t.m_nJudgmentType == 6; }
// The target's hit slow-down: its type (0 none), the seconds it lasts, the rate its clock runs at while it lasts,
// the grade passed along with it and its delay.
inline uint8_t HitSlowType(const AttackJudgmentTrigger& t) { return static_cast<uint8_t>(t.m_aValue[12]); }
inline float HitSlowTime(const AttackJudgmentTrigger& t) { return std::bit_cast<float>(t.m_aValue[13]); }
inline float HitSlowRate(const AttackJudgmentTrigger& t) { return std::bit_cast<float>(t.m_aValue[14]); }
inline uint8_t HitSlowGrade(const AttackJudgmentTrigger& t) { return static_cast<uint8_t>(t.m_aValue[16]); }
inline float HitSlowDelay(const AttackJudgmentTrigger& t) { return static_cast<float>(t.m_aValue[17]) / 1000.0f; }
// The attacker's own freeze after a frame that hit (seconds; 0 none).
inline float AttackerSlowTime(const AttackJudgmentTrigger& t) { return std::bit_cast<float>(t.m_aValue[15]); }
} // namespace AttackJudgmentFields
