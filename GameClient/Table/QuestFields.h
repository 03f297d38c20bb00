#pragma once
// The quest code's names for the fields of the episode and quest tables that the records still know by
// position: each field is named here once and read through these names.
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"

#include <cstddef>
#include <cstdint>

namespace QuestFields
{
constexpr size_t kListLength = 10;

// tb_Quest_Episode
// 0 main, 2 repeatable; further values are further kinds.
inline uint8_t EpisodeType(const tb_Quest_Episode& row) { return row.f5_7[0]; }
inline uint8_t MaxRepeatCount(const tb_Quest_Episode& row) { return row.f5_7[2]; }
// Entry 0 to 9; 0 none.
inline uint32_t PrerequisiteEpisode(const tb_Quest_Episode& row, size_t index) { return row.f8_28[index]; }
inline uint8_t RequiredLevel(const tb_Quest_Episode& row) { return row.requiredLevel; }
// 0: the episode is given by the giver NPC.
inline uint8_t GiverFlag(const tb_Quest_Episode& row) { return row.f34; }
inline uint32_t GiverNpcId(const tb_Quest_Episode& row) { return row.f35; }
// 0: the episode is reported to the reporter NPC.
inline uint8_t ReporterFlag(const tb_Quest_Episode& row) { return row.f36_37[1]; }
inline uint32_t ReporterNpcId(const tb_Quest_Episode& row) { return row.f38; }
// Entry 0 to 9 (tb_Quest_Condition ids); 0 none.
inline uint32_t QuestId(const tb_Quest_Episode& row, size_t index) { return row.f109_118[index]; }

// tb_Quest_Condition
// 0 talk to an NPC, 3 hunt, 5 a further NPC kind.
inline uint8_t QuestKind(const tb_Quest_Condition& row) { return row.f4; }
// 0 none.
inline uint32_t PrerequisiteQuest(const tb_Quest_Condition& row) { return row.f5_6[0]; }
// 0 for the NPC kinds; for hunting 1 one monster, 8 a monster group.
inline uint8_t TargetKind(const tb_Quest_Condition& row) { return row.f7; }
inline uint32_t TargetId(const tb_Quest_Condition& row) { return row.f8_37[0]; }
} // namespace QuestFields
