#pragma once
// The combat code's names for the fields of the buff, aura, visual-effect and hit-effect tables that the
// records still know by position: each field is named here once and read through these names.
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"

#include <array>
#include <cstdint>

namespace CombatFields
{
// tb_Buff
inline uint8_t TargetRestriction(const tb_Buff& row) { return row.f2_4[0]; }
inline uint8_t BuffKind(const tb_Buff& row) { return row.f2_4[1]; }
inline uint16_t EffectType(const tb_Buff& row) { return row.f5_6[0]; }
inline uint16_t GroupId(const tb_Buff& row) { return row.f5_6[1]; }
// The resistance roll of the local simulation: the stat kind that resists the buff (0 none) and the chance in
// ten-thousandths (0 always applies).
inline uint8_t ResistType(const tb_Buff& row) { return row.f2_4[2]; }
inline int32_t ResistChance(const tb_Buff& row) { return row.f7; }
// The same column is the HUD's display kind of the buff: 0 a buff, 1 a debuff, others without an icon.
inline uint8_t DisplayKind(const tb_Buff& row) { return row.f2_4[2]; }
inline uint8_t Level(const tb_Buff& row) { return row.f8; }
inline uint32_t TickIntervalMs(const tb_Buff& row) { return row.f10_11[0]; }
inline uint8_t ClearMask(const tb_Buff& row) { return row.f14; }
// "0": none.
inline const WText<2047>& StartAnimation(const tb_Buff& row) { return row.f15; }
inline uint32_t EndSkillId(const tb_Buff& row) { return row.f17; }
inline uint16_t FullStackBuffId(const tb_Buff& row) { return row.f18_19[0]; }
inline std::array<uint8_t, 3> ValueKinds(const tb_Buff& row) { return {row.statKind1, row.statKind2, row.statKind3}; }
inline std::array<int32_t, 3> Values(const tb_Buff& row) { return {row.statValue1, row.statValue2, row.statValue3}; }
// The start and end effect of pair 0 to 2 (tb_ResVFX ids, 0 none).
inline uint16_t StartEffect(const tb_Buff& row, size_t pair) { return row.f26_31[pair * 2]; }
inline uint16_t EndEffect(const tb_Buff& row, size_t pair) { return row.f26_31[pair * 2 + 1]; }
// "0": none.
inline const WText<2047>& SoundName(const tb_Buff& row) { return row.f32; }
inline uint16_t ScriptId(const tb_Buff& row) { return row.scriptId; }
inline uint8_t PopupFlag(const tb_Buff& row) { return row.f35_36[0]; }
inline uint8_t IconShown(const tb_Buff& row) { return row.f35_36[1]; }

// tb_ResVFX
inline const WText<2047>& FileName(const tb_ResVFX& row) { return row.f2; }
inline bool IsModel(const tb_ResVFX& row) { return row.f3 != 0; }
inline const WText<2047>& AnimationName(const tb_ResVFX& row) { return row.f4; }
inline const WText<2047>& BoneName(const tb_ResVFX& row) { return row.f6; }
inline uint8_t AttachFlag(const tb_ResVFX& row) { return row.f7_8[0]; }
inline uint8_t RotationUpdate(const tb_ResVFX& row) { return row.f7_8[1]; }
inline std::array<int16_t, 3> Offset(const tb_ResVFX& row) { return row.f9_11; }
inline bool IsLooping(const tb_ResVFX& row) { return row.f12 == 1; }

// tb_Aura
inline uint8_t TargetMode(const tb_Aura& row) { return row.f2; }
inline uint32_t Range(const tb_Aura& row) { return row.f3; }
inline uint32_t IntervalMs(const tb_Aura& row) { return row.timeMs; }
inline uint32_t DurationMs(const tb_Aura& row) { return row.durationMs; }
inline uint16_t BuffId(const tb_Aura& row) { return row.f7_9[0]; }
inline uint16_t StartEffect(const tb_Aura& row) { return row.f7_9[1]; }
inline uint16_t EndEffect(const tb_Aura& row) { return row.f7_9[2]; }

// tb_HitVFX: the hit kinds in the row's order.
enum HitVFXKind : size_t
{
    kHitFailed = 0,
    kHitCritical = 1,
    kHitInvincible = 2,
    kHitSuperArmor = 3,
    kHitGuard = 4,
    kHitSuperArmorBreak = 5,
    kHitGuardBreak = 6,
};
inline uint16_t Effect(const tb_HitVFX& row, HitVFXKind kind) { return row.f2_8[kind]; }
inline const WText<2047>& Sound(const tb_HitVFX& row, HitVFXKind kind) { return row.f9_15[kind]; }

// tb_FX_BattleMaterial_Link and tb_VFX_BattleMaterial
inline uint8_t VfxId(const tb_FX_BattleMaterial_Link& row) { return row.f3_4[0]; }
inline uint8_t SfxId(const tb_FX_BattleMaterial_Link& row) { return row.f3_4[1]; }
inline const WText<2047>& GeneralEffect(const tb_VFX_BattleMaterial& row) { return row.f2; }
// Material 1 to 7.
inline const WText<2047>& MaterialEffect(const tb_VFX_BattleMaterial& row, int32_t material)
{
    return row.effectFiles[static_cast<size_t>(material - 1)];
}

// tb_Monster_Broken_Parts: the change when one part is broken and when both are, each a tb_Monster id followed
// by the motion the break plays.
struct PartChange
{
    uint32_t monsterId = 0;
    const WText<2047>* motion = nullptr;
};
inline PartChange OnePartChange(const tb_Monster_Broken_Parts& row) { return {row.f4_6[2], &row.f7}; }
inline PartChange BothPartsChange(const tb_Monster_Broken_Parts& row) { return {row.f8_9[1], &row.f10}; }
} // namespace CombatFields
