#pragma once
// The skill code's names for the fields of the skill tables that the records still know by position: each
// field is named here once and read through these names.
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"

#include <array>
#include <cstdint>

namespace SkillFields
{
// tb_Skill
inline uint32_t GroupId(const tb_Skill& row) { return row.skillGroup; }
inline uint8_t Level(const tb_Skill& row) { return row.rank; }
inline uint8_t ReqLevel(const tb_Skill& row) { return row.requiredLevel; }
inline uint8_t ReqAdvance(const tb_Skill& row) { return row.f9_10[0]; }
inline uint8_t ReqSpentPoint(const tb_Skill& row) { return row.f9_10[1]; }
// The highest level of the skill's line; a row that gives 0 has one level.
inline uint8_t MaxLevel(const tb_Skill& row) { return row.maxRank == 0 ? 1 : row.maxRank; }
inline uint8_t MaxLevelByte(const tb_Skill& row) { return row.maxRank; }
inline uint8_t PointCost(const tb_Skill& row) { return row.f12; }
inline uint32_t PrereqSkillId(const tb_Skill& row) { return row.prerequisiteGroup; }
inline uint32_t NextSkillId(const tb_Skill& row) { return row.nextRankSkillId; }
// 4 and 5: the special slots; 9: kept in the kind-9 list.
inline uint8_t SlotKind(const tb_Skill& row) { return row.f18; }
// Non-zero: the passive type; 13 a passive whose buff grants stat values.
inline uint8_t SkillKind(const tb_Skill& row) { return row.f20_21[0]; }
inline uint16_t BuffId(const tb_Skill& row) { return row.f22; }
// The action's distance limits (0: none) and its facing angle in degrees (0 or 180 and above: any).
inline uint16_t MinRange(const tb_Skill& row) { return row.f47_48[0]; }
inline uint16_t MaxRange(const tb_Skill& row) { return row.f47_48[1]; }
inline uint8_t ActionAngle(const tb_Skill& row) { return row.f49_53[0]; }
// A monster's use of the skill: 1 asks the target's hit permission with kind 2 (else 1) and the hit check
// value; turn kind 1 turns the monster at once; the cool-down of the skill's group and the global one.
inline uint8_t AttackKind(const tb_Skill& row) { return row.f30_32[0]; }
inline uint8_t TurnKind(const tb_Skill& row) { return row.f49_53[1]; }
inline uint8_t HitCheck(const tb_Skill& row) { return row.f49_53[2]; }
inline uint32_t CoolTimeMs(const tb_Skill& row) { return row.f56; }
inline uint32_t CoolTimeGroup(const tb_Skill& row) { return row.cooldownId; }
inline uint16_t GlobalCoolTimeMs(const tb_Skill& row) { return row.f59; }

// tb_Skill_Script
inline const WText<2047>& Icon(const tb_Skill_Script& row) { return row.f4_5[1]; }
inline const WText<2047>& Icon2(const tb_Skill_Script& row) { return row.f8; }

// tb_Buff: the three (stat type, value) pairs of a passive; a pair of type 0 is empty.
struct StatPair
{
    uint8_t type = 0;
    int32_t value = 0;
};
inline std::array<StatPair, 3> Stats(const tb_Buff& row)
{
    return {{{row.statKind1, row.statValue1}, {row.statKind2, row.statValue2}, {row.statKind3, row.statValue3}}};
}

// tb_Divergence: its kind and, for kind 5, the buff it grants.
inline uint8_t Kind(const tb_Divergence& row) { return row.kind; }
inline uint32_t BuffId(const tb_Divergence& row) { return row.value; }
} // namespace SkillFields
