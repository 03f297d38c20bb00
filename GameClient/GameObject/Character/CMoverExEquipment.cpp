// The character's side of what it wears: the damage-flash and outline switches, the option totals of the worn
// gear and its sets, and the item effects it keeps; the models themselves are CharacterEquipmentModels'.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/GamePlugin/CEquipItem.h"

namespace
{
constexpr uint32_t kMouseOverFlag = 32;
constexpr uint8_t kFirstOptionSlot = 2;

void AddOption(CMoverEx::OptionTotals& totals, uint32_t type, float value)
{
    if (type >= 1 && type < CMoverEx::kOptionTypeCount) totals[type] += value;
}
} // namespace

void CMoverEx::SetDamageEffect(int32_t kind)
{
    SetShaderFlag(CharacterHitState::kDamageFlashFlag);
    SetShaderFlagValue(CharacterHitState::kDamageFlashFlag, 0);
    CMover::SetDamageEffect(kind);
}

void CMoverEx::ClearDamageEffect()
{
    ClearShaderFlag(CharacterHitState::kDamageFlashFlag);
    SetShaderFlagValue(CharacterHitState::kDamageFlashFlag, 0);
    if (IsMyPlayer())
    {
        ClearShaderFlag(CharacterHitState::kLocalDamageFlashFlag);
        SetShaderFlagValue(CharacterHitState::kLocalDamageFlashFlag, 0);
    }
    CMover::ClearDamageEffect();
}

// The super-armour flash over the head shows while the escape from damage lasts.
void CMoverEx::SetEscapeDamage(float time)
{
    constexpr const char* kEscapeEffect = "FXs/Common/Eff_Buff_SuperArmour_01";
    constexpr const char* kEscapeEffectBone = "Fx_Top";
    constexpr int32_t kEscapeEffectRotation = 7;
    if (!m_hitState.HasEscapeFlash())
        m_hitState.SetEscapeFlash(
            CreateLinkEffect(kEscapeEffect, kEscapeEffectBone, 1, kEscapeEffectRotation, 0.0f, 0.0f, hkvVec3()));
    CMover::SetEscapeDamage(time);
}

void CMoverEx::ClearEscapeDamage()
{
    if (m_hitState.HasEscapeFlash()) RemoveLinkEffect(m_hitState.TakeEscapeFlash());
    CMover::ClearEscapeDamage();
}

void CMoverEx::SetMouseOverEffect()
{
    SetShaderFlag(kMouseOverFlag);
    SetShaderFlagValue(kMouseOverFlag, 0);
    CMover::SetMouseOverEffect();
}

void CMoverEx::ClearMouseOverEffect()
{
    ClearShaderFlag(kMouseOverFlag);
    SetShaderFlagValue(kMouseOverFlag, 0);
    CMover::ClearMouseOverEffect();
}

// ---- equipment options ----

// The options of the worn gear (slots 2 to 16) and of their sets' reached tiers, by option type; options of
// a kind other than 0 go to the special map as a single value, the last one of a type winning.
void CMoverEx::CalcEquipOptionTotals(OptionTotals& totals, OptionValueMap& special)
{
    totals.fill(0.0f);
    special.clear();
    CEquipItem* equip = GetEquip();
    if (!equip) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    std::map<uint32_t, uint32_t> setPieces;
    for (uint8_t slot = kFirstOptionSlot; slot < CEquipItem::kSlotCount; ++slot)
    {
        const CItem& item = *equip->GetEquipItem(slot);
        const tb_Item* row = item.IsValid() && item.GetEntity() ? tables.GetItem(item.GetID()) : nullptr;
        if (!row) continue;
        if (row->setItemId != 0) ++setPieces[row->setItemId];
        for (size_t i = 0; i < row->optionFlags.size(); ++i)
        {
            if (row->optionFlags[i] == 0)
                AddOption(totals, row->optionKinds[i], static_cast<float>(row->optionValues[i]));
            else
                special[row->optionKinds[i]] = {static_cast<float>(row->optionValues[i])};
        }
        // The item's own options take their types from the row's option kinds.
        for (int32_t option = 0; option < item.GetOptionCount(); ++option)
            if (static_cast<size_t>(option) < row->optionFlags.size())
                AddOption(totals, row->optionFlags[static_cast<size_t>(option)],
                          static_cast<float>(item.GetOptionValue(option)));
    }
    for (const auto& [setId, pieces] : setPieces)
    {
        const tb_Item_SetItem* set = tables.FindItemSetItem(setId);
        if (!set) continue;
        for (size_t tier = 0; tier < tb_Item_SetItem::kSteps; ++tier)
        {
            const uint8_t required = set->requiredCounts[tier];
            if (required == 0 || required > pieces) continue;
            for (size_t group = 0; group < tb_Item_SetItem::kEffectGroups; ++group)
            {
                const tb_Item_SetItem::Effect effect = set->EffectOf(group, tier);
                if (effect.kind == 0)
                    AddOption(totals, effect.optionId, effect.value);
                else
                    special[effect.optionId] = {effect.value};
            }
        }
    }
}

// The item's effect, kept by the item; -1 for a missing or invalid item.
int32_t CMoverEx::CreateItemEffect(uint16_t effectId, CItem* item, bool wholeBody)
{
    if (!item || !item->IsValid()) return kNoEffect;
    const int32_t handle = CreateBuffEffect(effectId, 0, wholeBody ? 1 : 0);
    item->SetItemEffect(handle);
    return handle;
}
