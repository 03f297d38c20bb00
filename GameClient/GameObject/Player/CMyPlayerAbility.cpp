// The local player's ability values from everything it wears, and the skills its completed item sets grant.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/CMySkillList.h"
#include "GameClient/GameObject/Player/IItemBroochOptions.h"
#include "GameClient/GameObject/Player/LocalPlayerQuickActions.h"
#include "GameClient/Manager/CMySocketManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/CutsceneToLoadingRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/InGamePanel_cl.h"
#include "GameClient/UI/Inventory/EquipmentDialog_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"

#include <algorithm>
#include <map>

namespace
{
// tb_Option_String's kind byte: ignored, or summed into one value a type; any other kind is listed.
constexpr uint8_t kOptionIgnored = 4;
constexpr uint8_t kOptionSummedA = 2;
constexpr uint8_t kOptionSummedB = 3;
// A direct stat is valid when the option definitions name its type shifted by this much.
constexpr uint16_t kDirectStatOptionOffset = 200;
// The item options and set effects of this kind add to skill options.
constexpr uint8_t kSkillOptionEffectKind = 2;
constexpr size_t kFirstBaseStat = 100;
constexpr size_t kTitleEffects = 5;
constexpr uint32_t kLastGestureId = 0xffffu;

uint8_t OptionKindOf(const tb_Option_String& row)
{
    return row.f5_6[0];
}

void AddDirectStat(CMoverEx::OptionTotals& totals, int32_t type, float value)
{
    if (type <= 0 || type >= static_cast<int32_t>(CMoverEx::kOptionTypeCount)) return;
    const tb_Option_String* row =
        GameTableManager::GetInstance()->FindOptionString(static_cast<uint16_t>(type + kDirectStatOptionOffset));
    if (!row || OptionKindOf(*row) == kOptionIgnored) return;
    totals[static_cast<size_t>(type)] += value;
}

void AddOptionValue(CMoverEx::OptionValueMap& special, uint16_t type, float value)
{
    const tb_Option_String* row = GameTableManager::GetInstance()->FindOptionString(type);
    if (!row || OptionKindOf(*row) == kOptionIgnored) return;
    std::vector<float>& values = special[type];
    const uint8_t kind = OptionKindOf(*row);
    if ((kind == kOptionSummedA || kind == kOptionSummedB) && !values.empty())
        values.front() += value;
    else
        values.push_back(value);
}

// One contribution: kind 0 a direct stat, any other kind an option.
void AddContribution(CMoverEx::OptionTotals& totals, CMoverEx::OptionValueMap& special, uint16_t type, float value,
                     uint8_t kind)
{
    if (kind == 0)
        AddDirectStat(totals, type, value);
    else
        AddOptionValue(special, type, value);
}

void AddItemOptions(const VUserInterfaceItem& cell, CMoverEx::OptionTotals& totals,
                    CMoverEx::OptionValueMap& special)
{
    const tb_Item& row = *cell.GetItemRow();
    for (size_t i = 0; i < row.optionKinds.size(); ++i)
        if (row.optionKinds[i] != 0)
            AddContribution(totals, special, row.optionKinds[i], static_cast<float>(row.optionValues[i]),
                            row.optionFlags[i]);
    for (const STItemOption& rolled : cell.GetItem().options)
        AddDirectStat(totals, rolled.kind, static_cast<float>(rolled.value));
}

void AddSocketGems(int64_t serverId, CMoverEx::OptionTotals& totals)
{
    const CMySocketManager::SocketSlotMap* sockets = CMySocketManager::GetInstance().GetItemSockets(serverId);
    if (!sockets) return;
    for (size_t index = 0; index < CMySocketManager::kSocketsPerItem; ++index)
    {
        const ItemSocketEntry* socket = sockets->Get(static_cast<int32_t>(index));
        if (!socket || !GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(socket->gemItemId))) continue;
        for (const STItemOption& option : socket->options)
            AddDirectStat(totals, option.kind, static_cast<float>(option.value));
    }
}

void AddBroaches(int64_t serverId, CMoverEx::OptionTotals& totals, CMoverEx::OptionValueMap& special)
{
    const IItemBroochOptions* brooches = IItemBroochOptions::Get();
    IItemBroochOptions::StatSums stats;
    IItemBroochOptions::StatLists options;
    if (!brooches || !brooches->ComputeBroachStats(serverId, stats, options)) return;
    for (const auto& [type, value] : stats)
        AddDirectStat(totals, type, value);
    for (const auto& [type, values] : options)
        for (float value : values)
            AddOptionValue(special, static_cast<uint16_t>(type), value);
}

void AddSetLevels(const tb_Item_SetItem& set, uint32_t parts, CMoverEx::OptionTotals& totals,
                  CMoverEx::OptionValueMap& special)
{
    for (size_t level = 0; level < tb_Item_SetItem::kSteps; ++level)
    {
        const uint8_t required = set.requiredCounts[level];
        if (required == 0 || required > parts) continue;
        for (size_t effect = 0; effect < tb_Item_SetItem::kEffectGroups; ++effect)
        {
            const tb_Item_SetItem::Effect e = set.EffectOf(effect, level);
            AddContribution(totals, special, e.optionId, e.value, e.kind);
        }
    }
}

void AddTitle(int32_t titleId, CMoverEx::OptionTotals& totals, CMoverEx::OptionValueMap& special)
{
    const tb_Title_Info* title = GameTableManager::GetInstance()->FindTitleInfo(static_cast<uint32_t>(titleId));
    if (!title) return;
    for (size_t i = 0; i < kTitleEffects; ++i)
        AddContribution(totals, special, title->f14_18[i], title->f19_23[i], title->f8_13[1 + i]);
}

bool IsSkillOptionOf(uint16_t type, int16_t optionKey, uint32_t group)
{
    const tb_Skill_Option* row = GameTableManager::GetInstance()->FindSkillOption(type);
    return row && row->f2 == group && row->f3_4[1] == optionKey;
}

} // namespace

// The mover's totals, then the equipment dialog's gear and costumes (table options, rolled options, socket
// gems), the sets they complete and the two selected titles; stats 100..154 are the player's base values.
// Summed option kinds (2, 3) keep one value a type, listed kinds every value, kind 4 none.
void CMyPlayer::CalcEquipOptionTotals(OptionTotals& totals, OptionValueMap& special)
{
    CPlayer::CalcEquipOptionTotals(totals, special);
    const EquipmentDialog_cl* dialog = FindDialog<EquipmentDialog_cl>();
    if (!dialog) return;
    std::map<uint32_t, uint32_t> setParts;
    for (int32_t index = 0; index < EquipmentDialog_cl::kContainerCount; ++index)
        for (const VUserInterfaceItem& cell : *dialog->GetContainer(index))
        {
            if (!EquipmentDialog_cl::HoldsItem(cell)) continue;
            if (cell.GetItemRow()->setItemId != 0) ++setParts[cell.GetItemRow()->setItemId];
            AddItemOptions(cell, totals, special);
            AddBroaches(cell.GetItem().serverId, totals, special);
            AddSocketGems(cell.GetItem().serverId, totals);
        }
    for (const auto& [setId, parts] : setParts)
        if (const tb_Item_SetItem* set = GameTableManager::GetInstance()->FindItemSetItem(setId))
            AddSetLevels(*set, parts, totals, special);
    AddTitle(NamePlate().GetTitleId(), totals, special);
    AddTitle(NamePlate().GetSecondTitle(), totals, special);
    for (size_t i = 0; i < CharacterAbilities::kCount; ++i)
        totals[kFirstBaseStat + i] = GetAbilityValue(static_cast<int32_t>(kFirstBaseStat + i));
}

// What the worn items and their completed sets give, in options of kind 2, to the skill option of the key
// in the group; 0 without equipment.
int32_t CMyPlayer::GetSkillOptionSum(int16_t optionKey, uint32_t group) const
{
    const CEquipItem* equip = GetEquip();
    if (!equip) return 0;
    float sum = 0.0f;
    std::vector<uint32_t> sets;
    for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
    {
        if (!equip->IsEquip(slot)) continue;
        const tb_Item* row = GameTableManager::GetInstance()->GetItem(equip->GetEquipItem(slot)->GetID());
        if (!row) continue;
        for (size_t i = 0; i < row->optionKinds.size(); ++i)
            if (row->optionFlags[i] == kSkillOptionEffectKind && IsSkillOptionOf(row->optionKinds[i], optionKey, group))
                sum += static_cast<float>(row->optionValues[i]);
        if (row->setItemId != 0 && std::find(sets.begin(), sets.end(), row->setItemId) == sets.end())
            sets.push_back(row->setItemId);
    }
    const EquipmentDialog_cl* dialog = FindDialog<EquipmentDialog_cl>();
    for (const uint32_t setId : sets)
    {
        const tb_Item_SetItem* set = GameTableManager::GetInstance()->FindItemSetItem(setId);
        if (!set) continue;
        uint32_t parts = 0;
        // Every member of the set counts, the sixth as the others, as the set's bonus steps count them.
        for (const uint32_t member : set->memberItemIds)
            if (dialog && dialog->IsItemEquipped(static_cast<int32_t>(member))) ++parts;
        for (size_t level = 0; level < tb_Item_SetItem::kSteps; ++level)
        {
            const uint8_t required = set->requiredCounts[level];
            if (required == 0 || required > parts) continue;
            for (size_t effect = 0; effect < tb_Item_SetItem::kEffectGroups; ++effect)
            {
                const tb_Item_SetItem::Effect e = set->EffectOf(effect, level);
                if (e.kind == kSkillOptionEffectKind && IsSkillOptionOf(e.optionId, optionKey, group)) sum += e.value;
            }
        }
    }
    return static_cast<int32_t>(sum);
}

// Takes every set skill out of the skill list's extra slots (building the list first when asked), empties
// the list and ends a running set-skill gesture.
void CMyPlayer::ClearSetSkills(bool rebuild)
{
    if (rebuild) m_setItemSkills.GetSetItemEffectList();
    // The set skills sit in the gesture slots, the skill list's extra slots.
    const std::vector<uint32_t>& skills = m_setItemSkills.Get();
    CMySkillList::GetInstance().RemoveGestures(std::vector<uint16_t>(skills.begin(), skills.end()));
    m_setItemSkills.Clear();
    // No skill running (all ones) is beyond every gesture id.
    const uint32_t running = GetCurSkillTableIdx();
    const tb_Gesture* gesture = running <= kLastGestureId
                                    ? GameTableManager::GetInstance()->FindGesture(static_cast<uint16_t>(running))
                                    : nullptr;
    if (gesture && gesture->endsWithSetSkills == 1) QuickActions().EndGesture();
}
