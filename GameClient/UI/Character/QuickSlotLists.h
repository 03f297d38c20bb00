#pragma once
// What the hot-key bar's topic files read of the skill list's quick-slot lists and of the rows behind them.
#include <cstdint>
#include <string>

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/Action/SkillTexts.h"
#include "GameClient/Table/GameTableManager.h"

struct tb_Akashic_Records;
struct tb_Gesture;

namespace QuickSlotLists
{
// The break skill's key action, named by the key labels and the unlock banner.
constexpr int32_t kBreakSkillKeyAction = 11;

inline CMySkillList& Skills()
{
    return CMySkillList::GetInstance();
}

// The record row of a card item id; null for 0 or without the row.
inline const tb_Akashic_Records* CardRecord(int32_t cardItemId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables && cardItemId > 0 ? tables->FindAkashicRecords(static_cast<uint32_t>(cardItemId)) : nullptr;
}

inline const tb_Gesture* GestureRow(uint16_t gestureId)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    return tables && gestureId != 0 ? tables->FindGesture(gestureId) : nullptr;
}

// "<icon>.png" of a skill; empty for an empty slot.
inline std::u16string SkillIcon(int32_t skillId)
{
    return skillId > 0 ? GetSkillIconFileW(static_cast<uint32_t>(skillId)) : std::u16string();
}
} // namespace QuickSlotLists
