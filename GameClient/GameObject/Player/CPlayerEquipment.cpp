// What a player wears: items into the seventeen equipment slots and out of them, the six base body parts of its
// class, the cover masks by which one item hides other slots and base parts, the sub-models of set items, the
// render effects taken off around a rebuild, the set effects of the worn sets, the hair and skin colours, and the
// changes held back while the player uses furniture that hides equipment.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CPlayerDynamicLoading.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Network/Records/CharacterRecords.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/OS/TextConvert.h"

#include <algorithm>
#include <set>

namespace
{
// The rebuild marks record only that an effect was on, so each effect comes back with these fixed
// values rather than the ones it had before.
constexpr float kRimLightStrength = 1.0f;
constexpr float kMotionBlurStrength = 1.0f;
constexpr float kMotionBlurFade = 0.5f;
// The ability value that, when positive, names the hit effect row the worn gear gives.
constexpr int32_t kAbilityHitEffect = 120;
constexpr uint8_t kSocksSlot = 10;

// The item table's row for the item's id; callers test the result for null before using it.
const tb_Item* RowOf(const CItem& item)
{
    return GameTableManager::GetInstance()->GetItem(item.GetID());
}

// The equipment slot types an item's cover mask covers, in mask order; positions that convert to no type are
// left out.
std::vector<uint8_t> CoveredTypes(const tb_Item& row)
{
    std::vector<uint8_t> types;
    const std::u16string& mask = row.slotCoverMask;
    // One character stands for one position, and everything but '0' counts as covered. With a mask
    // of "0100" only position 1 is taken, and it converts as kind kFirstCoverKind + 1.
    for (size_t position = 0; position < mask.size(); ++position)
    {
        if (mask[position] == u'0') continue;
        const uint8_t type =
            CEquipItem::ItemTableIDToItemType(static_cast<uint8_t>(position + PlayerEquipment::kFirstCoverKind));
        if (type != CEquipItem::kNone) types.push_back(type);
    }
    return types;
}

// Used twice: such head gear keeps its own animation in FinishSlotChange, and it hides the hair
// base part in SetVisibleEquipItem.
bool HidesHair(uint8_t type, const tb_Item& row)
{
    return type == PlayerEquipment::kHeadGearSlot && row.Alter == 1;
}

// Items of these slots play their own animation, never the body's.
bool KeepsOwnAnimation(uint8_t type)
{
    return type == 2 || type == 4 || type == 5 || type == 16;
}

// Takes count neighbouring components from first on and scales them from 0..255 to 0..1, so 51
// becomes 0.2. With a count of 3 the fourth value stays 1; a count of 4 replaces it too. The count
// must not go above 4.
CEquipItem::Colour ColourOf(const tb_Color& row, size_t first, size_t count)
{
    CEquipItem::Colour colour{0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < count; ++i)
        colour[i] = static_cast<float>(row.components[first + i]) / 255.0f;
    return colour;
}

// Underwear going on swaps the body and lower base parts for the class's alternative ones; coming
// off brings the class's basic ones back. A part id of 0 in the row empties that base part.
void ApplyUnderwearParts(CPlayer& player, bool equipping)
{
    if (!player.GetCharacterInfo()) return;
    const tb_Character_Info& row = *player.GetCharacterInfo();
    const uint32_t body = equipping ? row.AlternativeBodyPartId() : row.BasePartId(PlayerEquipment::kBodyBasePart);
    const uint32_t lower = equipping ? row.AlternativeLowerPartId() : row.BasePartId(PlayerEquipment::kLowerBasePart);
    player.ChangePartsBaseEquip(static_cast<int32_t>(body), PlayerEquipment::kBodyBasePart,
                                CharacterEquipmentModels::kBodySlot);
    player.ChangePartsBaseEquip(static_cast<int32_t>(lower), PlayerEquipment::kLowerBasePart,
                                PlayerEquipment::kLowerGearSlot);
}

// The body mesh goes back to base part 3; without a valid part it is loaded again.
void RestoreBody(CPlayer& player)
{
    CItem* body = player.CreateEquip().GetBaseEquipItem(PlayerEquipment::kBodyBasePart);
    // An empty base part has no paths to reuse. ChangePartsBaseEquip sets the player's mesh itself
    // for the body slot, so nothing is left to do after it.
    if (!body->IsValid())
    {
        player.ChangePartsBaseEquip(player.GetBasePartId(PlayerEquipment::kBodyBasePart),
                                    PlayerEquipment::kBodyBasePart, CharacterEquipmentModels::kBodySlot);
        return;
    }
    const bool noAnimation = GameWorldManager::s_currentWorldKind == kNoAnimationWorldKind;
    player.SetMeshData(body->GetModelPath(), body->GetAnimPath(), noAnimation ? 0 : 1);
    CharacterEquipmentModels::ResetMeshSurfaces(player.GetMesh());
}

// The last step of a change in EquipChange, run once the slot holds its final content. It decides
// whether the item follows the body's animation: not for the slots with their own, not for head
// gear that hides the hair, and not when the model row has accActive 1.
void FinishSlotChange(CPlayer& player, uint8_t type, bool equipped)
{
    CEquipItem& equip = player.CreateEquip();
    CItem* item = equip.GetEquipItem(type);
    player.EquipmentModels().ApplyItemRendering(item);
    // An emptied slot must not keep the sync mark of the item that was in it.
    if (!equipped)
    {
        equip.SetBodySyncedItem(type, false);
        return;
    }
    const tb_Item* row = RowOf(*item);
    const tb_item_model* model = row ? GameTableManager::GetInstance()->FindItemModel(row->Item_Model_ID) : nullptr;
    // Without an item row or a model row the slot's sync mark stays as it was.
    if (!model) return;
    const bool ownAnimation = KeepsOwnAnimation(type) || HidesHair(type, *row) || model->accActive == 1;
    equip.SetBodySyncedItem(type, !ownAnimation);
}
// The scene's motion blur, rim light and fake HDR leave the player for a rebuild, each marked to come back.
void RememberRenderMemberships(CPlayer& player)
{
    // The marks are the only memory of what was on: once the player is deleted from a scene list,
    // the scene can no longer tell that it belonged there.
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    PlayerEquipment& marks = player.Equipment();
    if (scene.IsMotionBlurEntity(&player))
    {
        marks.AddRebuildFlags(PlayerEquipment::kRebuildMotionBlur);
        scene.DeleteMotionBlurEntity(&player);
    }
    if (scene.IsRimLightEntity(&player))
    {
        marks.AddRebuildFlags(PlayerEquipment::kRebuildRimLight);
        scene.DeleteRimLightEntity(&player);
    }
    if (scene.IsFakeHDREntity(&player))
    {
        marks.AddRebuildFlags(PlayerEquipment::kRebuildFakeHdr);
        scene.DeleteFakeHDREntity(&player);
    }
}

// Reads the marks without clearing them; ReattachRenderEffects drops all of them together as its
// last step.
void RestoreRenderMemberships(CPlayer& player)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    const PlayerEquipment& marks = player.Equipment();
    if (marks.HasRebuildFlags(PlayerEquipment::kRebuildMotionBlur))
        scene.AddMotionBlurEntity(&player, kMotionBlurStrength, kMotionBlurFade);
    if (marks.HasRebuildFlags(PlayerEquipment::kRebuildRimLight)) scene.AddRimLightEntity(&player, kRimLightStrength);
    if (marks.HasRebuildFlags(PlayerEquipment::kRebuildFakeHdr)) scene.AddFakeHDREntity(&player);
}
} // namespace

// ---- the slots ----

bool CPlayer::EquipChange(int32_t slot, int32_t itemId, uint8_t upgrade)
{
    // The range is checked before the cast to eight bits, as a slot of 258 would otherwise turn
    // into slot 2.
    if (slot < 0 || slot > CEquipItem::kNone) return false;
    const auto type = static_cast<uint8_t>(slot);
    // An id of zero or less means taking off, which the other overload expects as a null item with
    // the slot given by type.
    if (itemId <= 0) return EquipChange(nullptr, 0, type);
    const CItem item(type, static_cast<uint32_t>(itemId), upgrade);
    return EquipChange(&item, 0, type);
}

// Puts on a valid item or, for a null or invalid one, empties the slot. The item's own type picks
// the slot when equipping; the type argument counts only when taking off. True means that the
// change was made or is being held, false that it was refused.
bool CPlayer::EquipChange(const CItem* item, int32_t subModelIndex, uint8_t type)
{
    const bool equipping = item && item->IsValid();
    const uint8_t slot = equipping ? item->GetType() : type;
    // Refused before anything is taken off, so that a refused item leaves the player as it was.
    if (slot >= CEquipItem::kSlotCount) return false;
    // Opens the rebuild bracket. Several changes in a row share one bracket, since the detached
    // flag makes later calls return at once, and the effects stay off until ReattachRenderEffects
    // closes it.
    DetachRenderEffects();
    // Every change but those made at once waits in the pending table until the furniture is left.
    if (!PlayerEquipment::ChangesAtOnce(slot) && IsEquipmentHeldByFurniture())
    {
        // A held removal is stored as a null item, so that it replays as taking off. Nothing on
        // the player's slots or base parts has changed at this point.
        m_equipment.HoldChange(slot, equipping ? item : nullptr, subModelIndex);
        return true;
    }
    // Placed after the furniture check, so that the base parts are not swapped while the underwear
    // change itself is still waiting.
    if (slot == PlayerEquipment::kUnderwearSlot && CGeneral::GetInstance()->m_iAccountAge >= PlayerEquipment::kAdultAge)
        ApplyUnderwearParts(*this, equipping);
    if (!equipping)
    {
        RemoveItem(slot);
        FinishSlotChange(*this, slot, false);
        return true;
    }
    if (!EquipItem(*item, subModelIndex)) return false;
    FinishSlotChange(*this, slot, true);
    return true;
}

// Whether the player uses furniture that holds equipment changes back.
bool CPlayer::IsEquipmentHeldByFurniture() const
{
    // Each lookup may come up empty: no furniture in use, no equipment, no scene, no placement
    // layer or no such object. All of these mean that changes are not held.
    if (!m_furnitureUse.IsUsing() || !GetEquip()) return false;
    const PlayScene* scene = PlayScene::FindCurrent();
    const CBatchLayer* layer = scene ? scene->GetPlacementLayer() : nullptr;
    const CBatchObject* object =
        layer ? layer->GetBatchObject(static_cast<int64_t>(m_furnitureUse.GetUsedRoomItemId())) : nullptr;
    return object && object->m_furniture && object->m_furniture->hideEquipment == 1;
}

// The set through which item messages change this player's equipment; made on first use.
PlayerDynamicLoadingSet& CPlayer::GetDynamicLoadingSet()
{
    if (!m_spDynamicLoadingSet) m_spDynamicLoadingSet = new PlayerDynamicLoadingSet(*this);
    return *m_spDynamicLoadingSet;
}

// Asks without creating the set: a player whose set was never made has no change pending.
bool CPlayer::IsEquipChangePending() const
{
    return m_spDynamicLoadingSet && m_spDynamicLoadingSet->IsChangePending();
}

// Replaces whatever the slot holds. The old item leaves picking and its effects go before the slot
// is cleared, the new one is loaded inside the slot, and the texture work is only marked for the
// end of the bracket.
bool CPlayer::EquipItem(const CItem& item, int32_t subModelIndex)
{
    CEquipItem& equip = CreateEquip();
    const uint8_t type = item.GetType();
    const uint8_t basePart = CEquipItem::ItemTypeToBaseEquip(type);
    // The base part under the item is hidden first. Not every item type has one, hence the null
    // test.
    if (CItem* base = equip.GetBaseEquipItem(basePart)) base->ShowEntity(false, true);
    if (type == CharacterEquipmentModels::kWeaponSlot || type == CharacterEquipmentModels::kCostumeWeaponSlot)
        ShowPromotionWeaponEffect(nullptr);
    if (type == CharacterEquipmentModels::kWeaponSlot)
        if (CItem* weapon = equip.GetEquipItem(CharacterEquipmentModels::kWeaponSlot)) weapon->HideUpgradeEffect();
    // Must come before the slot is cleared, while the old item is still there to be taken out of
    // picking.
    FileItemForPicking(equip.GetEquipItem(type), false);
    if (equip.IsEquip(type)) equip.ClearEquipItem(type);
    equip.SetEquipItem(type, item);
    // From here on the work is done on the slot's own item, since the caller's is const and only
    // served to fill the slot.
    CItem* worn = equip.GetEquipItem(type);
    // Socks and underwear take their own path, without the row check and the model load that the
    // other items go through.
    if (type == kSocksSlot)
        ChangeSocks(static_cast<int32_t>(item.GetID()), subModelIndex);
    else if (type == PlayerEquipment::kUnderwearSlot)
        ChangeUnderwear(static_cast<int32_t>(item.GetID()), subModelIndex);
    else
    {
        // An item without its row is refused, and the slot left empty rather than holding an item that cannot
        // be drawn.
        if (!RowOf(*worn))
        {
            equip.ClearEquipItem(type);
            if (CItem* base = equip.GetBaseEquipItem(basePart)) base->ShowEntity(true, true);
            return false;
        }
        // A subModelIndex of 0 is a plain item; EquipSubModels passes 1 and up for the parts of a
        // set.
        EquipmentModels().LoadItem(worn, subModelIndex);
        if (type != CharacterEquipmentModels::kBodySlot) EquipmentModels().SyncItemAnimation(worn);
    }
    // Only marks the work: ReattachRenderEffects reapplies the textures once, however many changes
    // were made in the bracket. The two lists differ, as the linked gear slot touches only the
    // socks and the underwear slot only the underwear.
    if (type == CharacterEquipmentModels::kBodySlot || type == kSocksSlot || type == PlayerEquipment::kLinkedGearSlot ||
        type == PlayerEquipment::kBodyLinkedSlot)
        m_equipment.AddRebuildFlags(PlayerEquipment::kRebuildSocks);
    if (type == PlayerEquipment::kUnderwearSlot || type == CharacterEquipmentModels::kBodySlot || type == kSocksSlot ||
        type == PlayerEquipment::kBodyLinkedSlot)
        m_equipment.AddRebuildFlags(PlayerEquipment::kRebuildUnderwear);
    // The hair item's id doubles as the colour id. It is applied without being remembered, so that
    // RemoveItem can go back to the player's own hair colour.
    if (type == PlayerEquipment::kHairSlot) ChangeHairColor(static_cast<int32_t>(item.GetID()), 0);
    FileItemForPicking(worn, true);
    // Items put on while the player is invisible must not show up on their own.
    if (IsStatus(OBJ_STATUS_INVISIBLE)) worn->ShowEntity(false, true);
    return true;
}

// Takes effects, pose, textures and colour off while the item is still in the slot, then clears
// it. The base part underneath is not shown here; SetVisibleEquipItem does that when the bracket
// closes.
void CPlayer::RemoveItem(uint8_t type)
{
    CEquipItem& equip = CreateEquip();
    CItem* worn = equip.GetEquipItem(type);
    if (worn->GetItemEffect() != CItem::kNoEffect) worn->SetItemEffect(CItem::kNoEffect);
    if (CItem* sub = worn->GetSubItem(); sub && sub->GetItemEffect() != CItem::kNoEffect)
        sub->SetItemEffect(CItem::kNoEffect);
    if (type == CharacterEquipmentModels::kWeaponSlot || type == CharacterEquipmentModels::kCostumeWeaponSlot)
        ShowPromotionWeaponEffect(nullptr);
    if (type == CharacterEquipmentModels::kWeaponSlot)
    {
        worn->HideUpgradeEffect();
        // Without a weapon the battle pose ends, but only for the locally controlled player.
        if (Identity().IsLocalControl() && Stance().GetBattlePose()) ChangeBattlePose(0);
    }
    if (type == PlayerEquipment::kUnderwearSlot) ChangeUnderwear(0, 0);
    if (type == kSocksSlot) ChangeSocks(0, 0);
    // Undoes the colour that EquipItem applied from the hair item, using the remembered one.
    if (type == PlayerEquipment::kHairSlot) ChangeHairColor(m_customize.GetHairColour(), 0);
    FileItemForPicking(worn, false);
    equip.ClearEquipItem(type);
    if (type == CharacterEquipmentModels::kBodySlot)
    {
        // The worn body item had taken the place of the base body, so the base mesh is set again,
        // and both socks and underwear have to be reapplied to it.
        RestoreBody(*this);
        m_equipment.AddRebuildFlags(PlayerEquipment::kRebuildSocks | PlayerEquipment::kRebuildUnderwear);
    }
    // With the item gone, the base part under it takes its place in picking.
    FileItemForPicking(equip.GetBaseEquipItem(CEquipItem::ItemTypeToBaseEquip(type)), true);
    if (type == kSocksSlot || type == PlayerEquipment::kLinkedGearSlot || type == PlayerEquipment::kBodyLinkedSlot)
        m_equipment.AddRebuildFlags(PlayerEquipment::kRebuildSocks);
    if (type == PlayerEquipment::kUnderwearSlot || type == kSocksSlot || type == PlayerEquipment::kBodyLinkedSlot)
        m_equipment.AddRebuildFlags(PlayerEquipment::kRebuildUnderwear);
}

// -1 for an empty slot.
int32_t CPlayer::GetEquippedItem(int32_t slot) const
{
    const CEquipItem* equip = GetEquip();
    // Missing equipment and a slot out of range read as empty too. So does a slot that only
    // borrows the id of an item covering it.
    if (!equip || slot < 0 || slot >= CEquipItem::kSlotCount) return -1;
    const CItem* item = equip->GetEquipItem(static_cast<uint8_t>(slot));
    return item->IsValid() && !item->GetHasFakeID() ? static_cast<int32_t>(item->GetID()) : -1;
}

uint8_t CPlayer::GetEquippedUpgrade(int32_t slot) const
{
    // A positive id proves that the equipment exists and the slot is in range, so the second
    // lookup needs no checks of its own.
    return GetEquippedItem(slot) > 0 ? GetEquip()->GetEquipItem(static_cast<uint8_t>(slot))->GetUpgrade() : 0;
}

// Slot to item id of every filled slot (borrowed ids not counted).
std::map<int32_t, int32_t> CPlayer::GetEquipment() const
{
    std::map<int32_t, int32_t> equipment;
    for (int32_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
        if (const int32_t id = GetEquippedItem(slot); id > 0) equipment[slot] = id;
    return equipment;
}

// One item list of a character record (0 equipment, 1 costume), position by position into the equipment
// slots of the positions.
void CPlayer::EquipCharInfoItems(const STCharInfo& character, int32_t list)
{
    const auto& items = list == 0 ? character.equipItems : character.costumeItems;
    const uint8_t selector = list == 0 ? CEquipItem::kSelectorGear : CEquipItem::kSelectorCostume;
    for (size_t position = 0; position < items.size(); ++position)
    {
        const uint8_t slot = CEquipItem::ItemSlotToEquipSlot(selector, static_cast<uint8_t>(position));
        // A position without an item is skipped, not emptied: what the player already wears in
        // that slot stays.
        if (items[position] > 0 && slot != CEquipItem::kNone) EquipChange(slot, items[position]);
    }
}

// The record's weapon and second weapon, into slots 0 and 1.
void CPlayer::EquipCharInfoWeapons(const STCharInfo& character)
{
    // As with the item lists, an id of 0 leaves the slot's present weapon alone.
    if (character.shownItem1.itemId > 0)
        EquipChange(CharacterEquipmentModels::kWeaponSlot, character.shownItem1.itemId, character.shownItem1.upgrade);
    if (character.shownItem2.itemId > 0)
        EquipChange(CharacterEquipmentModels::kLeftHandSlot, character.shownItem2.itemId, character.shownItem2.upgrade);
}

// The items of a sub-model row: with an owner each is equipped as a set part of the owner; without one the
// slots are emptied (only those holding the only-if id, or empty, when one is given).
void CPlayer::EquipSubModels(uint32_t subModelId, uint32_t ownerItemId, uint64_t ownerServerId, uint32_t onlyIfItemId)
{
    const tb_Item_SubModel* row = GameTableManager::GetInstance()->FindItemSubModel(subModelId);
    if (!row) return;
    for (size_t index = 0; index < row->partItemIds.size(); ++index)
    {
        const tb_Item* part =
            row->partItemIds[index] != 0 ? GameTableManager::GetInstance()->GetItem(row->partItemIds[index]) : nullptr;
        // The slot is found from the part's item row through its classify row to a slot type; a
        // part for which one of these is missing is skipped and the others still go on.
        const tb_Item_Classify* classify =
            part ? GameTableManager::GetInstance()->FindItemClassify(part->Item_Classify) : nullptr;
        const uint8_t type = classify ? CEquipItem::ItemTableIDToItemType(classify->SlotType) : CEquipItem::kNone;
        if (type == CEquipItem::kNone) continue;
        if (ownerItemId != 0)
        {
            // The part's own id serves only to find the slot. What is worn carries the owner's id
            // and tells its parts apart by index: partItemIds[2] becomes the owner's item with
            // sub-model index 3.
            CItem item(type, ownerItemId, 0, ownerServerId);
            item.InitSetItem(true);
            EquipChange(&item, static_cast<int32_t>(index + 1), type);
            continue;
        }
        const int32_t worn = GetEquippedItem(type);
        // With an only-if id, a slot that has since been given another item keeps it. Without one,
        // each part's slot is emptied whatever it holds.
        if (onlyIfItemId == 0 || worn <= 0 || worn == static_cast<int32_t>(onlyIfItemId)) EquipChange(nullptr, 0, type);
    }
}

// ---- base parts ----

// Loads a character part as base part 1..6 for the item type; a part id of 0 empties the base part.
bool CPlayer::ChangePartsBaseEquip(int32_t partId, int32_t basePart, int32_t itemType)
{
    // False for an unknown base part or part id, and the part loaded before then stays as it was.
    // Emptying counts as success.
    CItem* base = CreateEquip().GetBaseEquipItem(static_cast<uint8_t>(basePart));
    if (!base) return false;
    if (partId == 0)
    {
        *base = CItem();
        return true;
    }
    const tb_Character_Parts* row = GameTableManager::GetInstance()->FindCharacterParts(static_cast<uint16_t>(partId));
    if (!row)
    {
        CDebugLog::GetInstance()->ShowLog(0, "ChangePartsBaseEquip>> Wrong parts id : %d (%d)", partId, basePart);
        return false;
    }
    *base = CItem(static_cast<uint8_t>(itemType), static_cast<uint32_t>(partId));
    // The paths have to be set before the entity is generated, because GenerateItemEntity is
    // handed nothing but the item.
    base->SetModelPath(OS::Utf16ToUtf8(row->modelFile));
    base->SetAnimPath(OS::Utf16ToUtf8(row->animationFile), GameWorldManager::s_currentWorldKind);
    const bool twoModels = CPlayerDynamicLoading::NamesAFile(row->secondModelFile);
    // The body has no entity for its first model: that model becomes the player's own mesh, and a
    // second model, if named, becomes the base item's entity. For the other types the first model
    // is the entity and the second a sub-item.
    if (itemType == CharacterEquipmentModels::kBodySlot)
    {
        const bool noAnimation = GameWorldManager::s_currentWorldKind == kNoAnimationWorldKind;
        SetMeshData(base->GetModelPath(), base->GetAnimPath(), noAnimation ? 0 : 1);
        CharacterEquipmentModels::ResetMeshSurfaces(GetMesh());
        if (twoModels)
        {
            base->SetModelPath(OS::Utf16ToUtf8(row->secondModelFile));
            EquipmentModels().GenerateItemEntity(base);
        }
    }
    else
    {
        EquipmentModels().GenerateItemEntity(base);
        if (twoModels && base->GenerateSubItem(OS::Utf16ToUtf8(row->secondModelFile), base->GetAnimPath(), *this,
                                               GameWorldManager::s_currentWorldKind) == 1)
            CharacterEquipmentModels::ResetMeshSurfaces(base->GetSubItem()->GetEntity()->GetMesh());
    }
    EquipmentModels().ApplyItemRendering(base);
    // A freshly loaded part would otherwise appear although the player is invisible or
    // ShowBaseItem has hidden that part.
    if (IsStatus(OBJ_STATUS_INVISIBLE) || m_equipment.IsBaseItemHidden(basePart)) base->ShowEntity(false, true);
    return true;
}

// The class's default part of the base part (the hair follows the applied hair appearance).
int32_t CPlayer::GetBasePartId(int32_t basePart) const
{
    // 0 without class data or for a number outside the base parts; handed on to
    // ChangePartsBaseEquip, it empties the part.
    if (!m_pCharacterInfo || basePart < 1 || basePart > CEquipItem::kBasePartCount) return 0;
    if (basePart == PlayerEquipment::kHairBasePart)
    {
        const int16_t hair = m_customize.GetAppearanceInForce(PlayerCustomize::kCustomizeHairStyle);
        const tb_Appearance* appearance = GameTableManager::GetInstance()->FindAppearance(static_cast<uint16_t>(hair));
        // The appearance's hair counts only if its part row exists; otherwise the class's default
        // hair is used, so that the head is not left with an id that cannot be loaded.
        if (appearance && GameTableManager::GetInstance()->FindCharacterParts(appearance->partsId))
            return appearance->partsId;
    }
    return m_pCharacterInfo ? static_cast<int32_t>(m_pCharacterInfo->BasePartId(basePart)) : 0;
}

// The part id loaded as the base part of the item type; 0 for none.
int32_t CPlayer::GetBasePart(int32_t itemType) const
{
    // The argument is an equipment slot type, not a base part number; the conversion below may
    // lead to no base part, which also gives 0.
    if (!GetEquip() || itemType < 0 || itemType >= CEquipItem::kSlotCount) return 0;
    const uint8_t part = CEquipItem::ItemTypeToBaseEquip(static_cast<uint8_t>(itemType));
    const CItem* base = GetEquip()->GetBaseEquipItem(part);
    return base && base->IsValid() ? static_cast<int32_t>(base->GetID()) : 0;
}

void CPlayer::ShowBaseItem(int32_t slot, bool show)
{
    // The mark is set even when there is no equipment yet, so that a part loaded later by
    // ChangePartsBaseEquip still comes up hidden.
    m_equipment.SetBaseItemHidden(slot, !show);
    if (!GetEquip() || slot < 1 || slot > CEquipItem::kBasePartCount) return;
    GetEquip()->GetBaseEquipItem(static_cast<uint8_t>(slot))->ShowEntity(show, true);
}

void CPlayer::LoadDefaultItems()
{
    if (!m_pCharacterInfo) return;
    // A worn body item already supplies the body, so the default one is loaded only when that slot
    // is empty.
    if (!CreateEquip().IsEquip(CharacterEquipmentModels::kBodySlot))
        ChangePartsBaseEquip(GetBasePartId(PlayerEquipment::kBodyBasePart), PlayerEquipment::kBodyBasePart,
                             CharacterEquipmentModels::kBodySlot);
    const auto lowerId = static_cast<uint16_t>(m_pCharacterInfo->AlternativeLowerPartId());
    const tb_Character_Parts* lower = GameTableManager::GetInstance()->FindCharacterParts(lowerId);
    // CreateEquip has run above, so GetEquip has something to return here. The table's texture
    // name gets its file ending added.
    if (lower && lower->f3 >= 2)
        GetEquip()->SetOriginLowerUnderwearTextureName(OS::Utf16ToUtf8(lower->textureName) + ".DDS");
}

// ---- covering ----

// Shows the worn items and hides the base parts they cover (slots they cover borrow the covering item's
// id); hiding hides every item.
void CPlayer::SetVisibleEquipItem(bool show)
{
    CEquipItem& equip = CreateEquip();
    if (!show)
    {
        for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
            equip.GetEquipItem(slot)->ShowEntity(false, true);
        for (uint8_t part = 1; part <= CEquipItem::kBasePartCount; ++part)
            equip.GetBaseEquipItem(part)->ShowEntity(false, true);
        return;
    }
    // All base parts that are not marked hidden are shown first, and the worn items then hide the
    // ones they cover. The other way round, the covered parts would show again.
    for (uint8_t part = 1; part <= CEquipItem::kBasePartCount; ++part)
        if (!m_equipment.IsBaseItemHidden(part)) equip.GetBaseEquipItem(part)->ShowEntity(true, true);
    // Starts at 2 because slots 0 and 1 hold the weapons, whose visibility ReattachRenderEffects
    // leaves to UpdateWeaponVisibility.
    for (uint8_t slot = 2; slot < CEquipItem::kSlotCount; ++slot)
    {
        CItem* item = equip.GetEquipItem(slot);
        // A slot with a borrowed id has nothing of its own to show and must not cover further
        // slots.
        if (!item->IsValid() || item->GetHasFakeID()) continue;
        item->ShowEntity(true, true);
        const tb_Item* row = RowOf(*item);
        if (!row) continue;
        for (const uint8_t covered : CoveredTypes(*row))
        {
            CItem* base = equip.GetBaseEquipItem(CEquipItem::ItemTypeToBaseEquip(covered));
            if (!base) continue;
            base->ShowEntity(false, true);
            // A covered slot that is filled keeps its item. An empty one gets the covering id,
            // flagged as borrowed: if an item in slot 3 covers type 6, GetEquippedItem(6) still
            // gives -1, while FindEquipItemCovering(6) finds the item in slot 3.
            if (equip.IsEquip(covered)) continue;
            CItem borrowed(covered, item->GetID());
            borrowed.SetHasFakeID(true);
            equip.SetEquipItem(covered, borrowed);
        }
        if (HidesHair(slot, *row)) equip.GetBaseEquipItem(PlayerEquipment::kHairBasePart)->ShowEntity(false, true);
    }
}

// The item in the slot, else the first worn item whose cover mask covers it; null for none.
const CItem* CPlayer::FindEquipItemCovering(uint8_t type) const
{
    const CEquipItem* equip = GetEquip();
    if (!equip || type >= CEquipItem::kSlotCount) return nullptr;
    if (equip->IsEquip(type) && !equip->GetEquipItem(type)->GetHasFakeID()) return equip->GetEquipItem(type);
    // Slots are searched from 0 up, so when several items cover the type the lowest slot wins.
    // Borrowed ids are passed over, as they are not worn items.
    for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
    {
        const CItem* item = equip->GetEquipItem(slot);
        const tb_Item* row = item->IsValid() && !item->GetHasFakeID() ? RowOf(*item) : nullptr;
        if (!row) continue;
        const std::vector<uint8_t> covered = CoveredTypes(*row);
        if (std::find(covered.begin(), covered.end(), type) != covered.end()) return item;
    }
    return nullptr;
}

// ---- the rebuild bracket ----

// Render effects are taken off around every equipment rebuild and put back at its end.
void CPlayer::DetachRenderEffects()
{
    // Opened once per rebuild; further calls before ReattachRenderEffects change nothing.
    if (m_equipment.HasRebuildFlags(PlayerEquipment::kRebuildDetached)) return;
    m_equipment.AddRebuildFlags(PlayerEquipment::kRebuildDetached);
    RememberRenderMemberships(*this);
}

void CPlayer::ReattachRenderEffects()
{
    // Without a detach before it there is nothing to put back, so it may be called when no change
    // was made.
    if (!m_equipment.HasRebuildFlags(PlayerEquipment::kRebuildDetached)) return;
    const bool visible = GetVisibleBitmask() == EntityVisibility::kAllContexts;
    // Visibility is settled first, because the loop below skips base parts that are not visible.
    SetVisibleEquipItem(visible);
    if (visible) EquipmentModels().UpdateWeaponVisibility();
    CEquipItem& equip = CreateEquip();
    // Part 3 is missing from the list because it is the body, whose mesh is the player's own.
    for (const int32_t part : {1, 2, 4, 5, 6})
    {
        CItem* base = equip.GetBaseEquipItem(static_cast<uint8_t>(part));
        if (!base->GetVisible()) continue;
        // A part that is to be seen but has no entity is loaded again from the class's default.
        // Its type is read before the load replaces the item.
        if (!base->GetEntity() && base->IsValid()) ChangePartsBaseEquip(GetBasePartId(part), part, base->GetType());
        EquipmentModels().SyncItemAnimation(base);
    }
    // Done after the parts are loaded, so that the textures go onto the meshes that stay.
    if (m_equipment.HasRebuildFlags(PlayerEquipment::kRebuildSocks)) ReapplySocksTextures();
    if (m_equipment.HasRebuildFlags(PlayerEquipment::kRebuildUnderwear)) ReapplyUnderwearTextures();
    RestoreRenderMemberships(*this);
    // A hit effect given by worn gear goes before the player's own, and the row is only set when
    // its id differs from the present one.
    const float gearHitEffect = GetAbilityValue(kAbilityHitEffect);
    const uint16_t hitEffect = gearHitEffect > 0.0f ? static_cast<uint16_t>(gearHitEffect) : GetHitVFXID();
    const tb_HitVFX* hitRow = HitState().GetHitVFX();
    if (!hitRow || hitRow->id != hitEffect)
        HitState().SetHitVFX(GameTableManager::GetInstance()->FindHitVFX(hitEffect));
    UpperDamageAnimationClear();
    ReattachBuffEffects();
    // Slot 0 and the costume weapon slot are left out of this pass.
    for (uint8_t slot = 1; slot < CEquipItem::kSlotCount; ++slot)
        if (slot != CharacterEquipmentModels::kCostumeWeaponSlot) EquipmentModels().AttachEquipEffect(slot);
    // Comes last because the steps above read the flags. It also drops the detached flag, so that
    // the next change opens a new bracket.
    m_equipment.ClearRebuildFlags();
}

// ---- sets and colours ----

// Appends the effects of the sets of which enough different items are worn or pending.
void CPlayer::RefreshSetItemEffects(std::vector<uint32_t>& effects) const
{
    std::vector<uint32_t> itemIds;
    if (const CEquipItem* equip = GetEquip())
        for (uint8_t slot = 0; slot < CEquipItem::kSlotCount; ++slot)
            if (equip->IsEquip(slot) && !equip->GetEquipItem(slot)->GetHasFakeID())
                itemIds.push_back(equip->GetEquipItem(slot)->GetID());
    // Changes held back by furniture count as if already worn, so the set effects do not wait for
    // the player to get up.
    for (const PlayerEquipment::PendingEquip& pending : m_equipment.GetPendingEquipment())
        if (pending.itemId != 0) itemIds.push_back(pending.itemId);
    std::map<uint32_t, std::set<uint32_t>> sets;
    // Ids are collected as a set per costume set, so the same id in several slots counts once.
    // That includes the parts from EquipSubModels, which all carry their owner's id.
    for (const uint32_t id : itemIds)
        if (const tb_Item* row = GameTableManager::GetInstance()->GetItem(id); row && row->costumeSetId != 0)
            sets[row->costumeSetId].insert(id);
    for (const auto& [setId, members] : sets)
    {
        const tb_Item_CostumeSet* set = GameTableManager::GetInstance()->FindItemCostumeSet(setId);
        if (!set) continue;
        const std::pair<uint8_t, uint32_t> steps[] = {{set->step1Count, set->step1EffectId},
                                                      {set->step2Count, set->step2EffectId},
                                                      {set->step3Count, set->step3EffectId}};
        // The steps add up rather than replace each other: with counts of 2, 4 and 6 and four
        // different items worn, the first two effects are appended and the third is not.
        for (const auto& [count, effect] : steps)
            if (effect != 0 && count <= members.size()) effects.push_back(effect);
    }
}

void CPlayer::ChangeHairColor(int32_t colourId, int32_t remember)
{
    const tb_Color* row = GameTableManager::GetInstance()->FindColor(static_cast<uint32_t>(colourId));
    // An unknown colour id changes nothing, neither the shown colour nor the remembered one.
    if (!row) return;
    if (remember) m_customize.SetHairColour(colourId);
    // A row holds three colours: components 0 to 2, 7 to 9, and 3 to 6. Only the last has four
    // components and so brings its own fourth value.
    CreateEquip().SetHairColor(ColourOf(*row, 0, 3), ColourOf(*row, 7, 3), ColourOf(*row, 3, 4));
}

// tb_Color rows onto the equipment's body and hair colours; the body always remembers its id.
void CPlayer::ChangeBodyColor(int32_t colourId)
{
    const tb_Color* row = GameTableManager::GetInstance()->FindColor(static_cast<uint32_t>(colourId));
    if (!row) return;
    m_customize.SetBodyColour(colourId);
    CreateEquip().SetBodyColor(ColourOf(*row, 0, 3), ColourOf(*row, 7, 3), ColourOf(*row, 3, 4));
}
