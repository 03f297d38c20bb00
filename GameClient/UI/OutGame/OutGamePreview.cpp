/*
 * Dresses, places and decorates the preview players of the character screens. Item ids are
 * resolved through the item table and then its classification, which gives the slot to equip; a
 * missing row ends the work before the player is touched. Class rows, lobby anchors and effect
 * files are looked up afresh at each call, and nothing is kept between calls.
 */
#include "GameClient/UI/OutGame/OutGamePreview.h"

#include <cstring>

#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/hkvVec3.h"

namespace
{
constexpr float kOutlineInner = 0.008f - 0.0035f;
constexpr float kOutlineOuter = 0.012f - 0.0035f;
constexpr int32_t kOutlineNear = 236;
constexpr int32_t kOutlineFar = 278;
constexpr int32_t kCreationRowOffset = 100;
// Slots 0 and 1, where weapons go, are not in this list, so undressing leaves a weapon in place
// until another is equipped.
constexpr int32_t kUndressedSlots[] = {8, 15, 12, 13, 6, 10, 11, 16};

// The equipment slot of an item by the slot type its classification gives: the weapon types 1 and 2 hold
// slots 0 and 1; the other types name their slot.
int32_t EquipmentSlotOf(uint8_t slotType)
{
    return slotType == 1 ? 0 : slotType == 2 ? 1 : slotType;
}
} // namespace

const tb_Character_Info* FindCreationCharacterInfo(int32_t classId)
{
    // The class's block of rows starts at its id times the row step; the creation row lies 100
    // further on.
    return GameTableManager::GetInstance()->FindCharacterInfo(
        static_cast<uint16_t>(classId * tb_Character_Info::kClassRowStep + kCreationRowOffset));
}

void UndressPreview(CPlayer& player)
{
    for (const int32_t slot : kUndressedSlots)
        player.EquipChange(slot, -1);
}

bool EquipPreviewItem(CPlayer& player, int32_t itemId, uint8_t upgrade, bool withSubModels)
{
    GameTableManager* tables = GameTableManager::GetInstance();
    // Ids of 0 and below are turned away before the cast, since -1 as an unsigned number would
    // become a huge id.
    const tb_Item* item = itemId > 0 ? tables->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    const tb_Item_Classify* classify = item ? tables->FindItemClassify(item->Item_Classify) : nullptr;
    if (!classify) return false;
    player.EquipChange(EquipmentSlotOf(classify->SlotType), itemId, upgrade);
    if (withSubModels && item->subModelId != 0) player.EquipSubModels(static_cast<int32_t>(item->subModelId), itemId);
    return true;
}

void EquipPreviewWeapon(CPlayer& player, int32_t itemId, uint8_t upgrade)
{
    // The result is dropped: with a missing row the slot keeps what it held.
    if (itemId != -1) EquipPreviewItem(player, itemId, upgrade, false);
}

bool ItemHidesHair(int32_t itemId)
{
    const tb_Item* item =
        itemId > 0 ? GameTableManager::GetInstance()->GetItem(static_cast<uint32_t>(itemId)) : nullptr;
    return item && item->Alter != 0;
}

bool FindLobbyAnchor(const char* key, hkvVec3& position, hkvVec3* orientation)
{
    const VisBaseEntity_cl* anchor = key ? Vision::Game.SearchEntity(key) : nullptr;
    if (!anchor) return false;
    // The outputs are written only once the anchor is found, so on false the caller's values
    // stand.
    position = anchor->GetPosition();
    if (orientation) *orientation = anchor->GetOrientation();
    return true;
}

void InitPreviewOutline(CPlayer& player)
{
    player.Preview().InitOutline(kOutlineInner, kOutlineOuter, kOutlineNear, kOutlineFar);
}

void CreatePreviewParticleEffect(const char* file, const hkvVec3& position)
{
    // The pointer and the empty text are tested before the comparison, which must not be given
    // null.
    if (!file || !*file || std::strcmp(file, "0") == 0) return;
    VisParticleEffectFile_cl* effect = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(file);
    if (effect) effect->CreateParticleEffectInstance(position, hkvVec3(0, 0, 0), 0, 0);
}
