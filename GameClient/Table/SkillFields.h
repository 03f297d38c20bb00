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
// 1: stays on its quick slot (never dragged); 4 and 5: the special slots; 9: kept in the kind-9 list.
inline uint8_t SlotKind(const tb_Skill& row) { return row.f18; }
// Non-zero: the passive type; 13 a passive whose buff grants stat values.
inline uint8_t SkillKind(const tb_Skill& row) { return row.f20_21[0]; }
inline uint16_t BuffId(const tb_Skill& row) { return row.f22; }
// What a hit of the skill takes off a super-armour gauge: the first float after the buff.
inline float SuperArmorValue(const tb_Skill& row) { return row.f23_27[0]; }
// The damage an action of kind 6 or 7 takes before it breaks, the float after the super-armour value: the skill
// code's own reading, as the layout names no column for it.
inline float BreakThreshold(const tb_Skill& row) { return row.f23_27[1]; }
// The follow-up skill of an action and its chance in percent.
inline uint32_t FollowUpSkillId(const tb_Skill& row) { return row.linkSkillValue; }
inline uint8_t FollowUpChance(const tb_Skill& row) { return row.linkChance; }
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
// What a skill action reads of its row. The places of these fields are the skill code's own reading of the
// layout: the layout names neither their columns nor their neighbours.
inline uint32_t AlternativeSkillId(const tb_Skill& row)
{
    return row.f17;
}
// The step of a combo (from 1; 0: none) whose triggers apply.
inline uint8_t StepNumber(const tb_Skill& row)
{
    return row.f28;
}
// Above 1: the legs run on while the upper body acts.
inline uint8_t UpperBodyClass(const tb_Skill& row)
{
    return row.f30_32[1];
}
// The skill category the local player's actions compare (1 the normal attacks); the layout names no column for
// it, and the upper-body class byte is read as it.
inline uint8_t SkillCategory(const tb_Skill& row)
{
    return UpperBodyClass(row);
}
// 3: a record-card action; 8: an action whose hold time does not run down.
inline uint8_t ActionKind(const tb_Skill& row)
{
    return row.f30_32[2];
}
inline uint8_t JumpFlag(const tb_Skill& row)
{
    return row.f34_35[0];
}
// 1: the character passes through others during the action.
inline uint8_t CollisionOff(const tb_Skill& row)
{
    return row.f34_35[1];
}
// When the skill may start: 1 during an attack, 2 from standing or moving, 3 always.
inline uint8_t UsableState(const tb_Skill& row)
{
    return row.f46;
}
inline uint8_t NoLanding(const tb_Skill& row)
{
    return row.f49_53[2];
}
// 1: each stage animation has four move-direction variants.
inline uint8_t DirectionFlag(const tb_Skill& row)
{
    return row.f49_53[3];
}
// 1: the action holds the character while it moves by skill.
inline uint8_t HoldByMovement(const tb_Skill& row)
{
    return row.f49_53[4];
}
inline const WText<2047>& DirectingVideo(const tb_Skill& row)
{
    return row.f74;
}
// Milliseconds a hold stage lasts.
inline uint32_t HoldTime(const tb_Skill& row)
{
    return row.f62;
}

// The use check, cost, targets and aim of a skill. The places of these fields are the skill code's own reading
// of the layout, which names neither their columns nor their neighbours.
// The class that may use the skill (0: every class).
inline uint8_t ClassId(const tb_Skill& row) { return row.f6_7[0]; }
// The resource the skill costs: 1, 2, 3 or 4 (stats 1, 2, 3 and 16); 0 none.
inline uint8_t CostType(const tb_Skill& row) { return row.f6_7[1]; }
inline uint32_t Cost(const tb_Skill& row) { return row.f4; }
// 1: the skill hits with hit kind 2, else hit kind 1.
inline uint8_t HitKindFlag(const tb_Skill& row) { return row.f20_21[1]; }
inline uint32_t ReplaceSkillId(const tb_Skill& row) { return row.f33; }
// How many targets one judgment of the skill keeps at most (the nearest).
inline uint8_t MaxTarget(const tb_Skill& row) { return row.f58; }
// 1 together with skill kind 0: the skill belongs to the alternative quick-slot rows.
inline uint8_t AltRowSkill(const tb_Skill& row) { return row.f71_72[0]; }
// 2: the skill judges from the player's skill start position.
inline uint8_t StartPosMode(const tb_Skill& row) { return row.f71_72[1]; }
// 1: the skill always aims with the camera.
inline uint8_t AimFlag(const tb_Skill& row) { return row.f82; }
// The length of a chain's start vector and the value handed to every projectile of the skill.
inline uint16_t ChainRange(const tb_Skill& row) { return row.f29; }
inline uint8_t ProjectileValue(const tb_Skill& row) { return row.f85; }

// tb_Akashic_Records and tb_Gesture: a use's cool-time (ms), its key and the shared cool-time (ms) of its kind.
// The record-card places are the skill code's own reading; the gesture's follow its id.
inline uint32_t CoolTimeMs(const tb_Akashic_Records& row) { return row.f23_25[0]; }
inline int32_t CoolTimeKey(const tb_Akashic_Records& row) { return static_cast<int32_t>(row.f23_25[1]); }
inline uint16_t SharedCoolTimeMs(const tb_Akashic_Records& row) { return row.f27; }
inline uint32_t CoolTimeMs(const tb_Gesture& row) { return row.f5; }
inline uint16_t SharedCoolTimeMs(const tb_Gesture& row) { return row.f6; }
// 1: only without the battle pose; 2: only with it.
inline uint8_t PoseRule(const tb_Gesture& row) { return row.f9; }
// 1: the gesture must have been unlocked.
inline uint8_t NeedsUnlock(const tb_Gesture& row) { return row.f2_4[1]; }
// 1: the set-skill refresh ends the gesture.
inline uint16_t EndsWithSetSkills(const tb_Gesture& row) { return row.f18_19[1]; }

// 1: the skill changes with the stance, and its key shows the stance mark.
inline bool HasAttitude(const tb_Skill& row) { return row.f85 != 0; }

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
