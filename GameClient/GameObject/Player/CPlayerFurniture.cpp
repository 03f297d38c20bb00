// A player sitting on, lying on or otherwise using a placed piece of furniture of a personal room: attached to
// the piece at a bone of the seat, looping the seat's animation, flying without collision, and for the uses
// that undress (a bed, a bath) without its equipment, which it puts on again when it gets up.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/Core/CGeneral.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/Player/PlayerDynamicLoadingSet.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Manager/CBatchObject.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/System/GameSoundSystem.h"
#include "GameClient/Table/Records/AchievementToCharacterRecords.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/MonsterToRandomChangeRecords.h"
#include "GameClient/Text/UIText.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/Physics/vHavokCharacterController.h"
#include "Platform/Sound/VFmodEvent.h"

#include <algorithm>
#include <string>

namespace
{
constexpr uint32_t kUndressingUse = 1;
constexpr const char16_t* kNoOwnNames = u"0";

uint64_t FurnitureKey(uint32_t low, uint32_t high)
{
    return (static_cast<uint64_t>(high) << 32) | low;
}

const CBatchObject* FindFurniture(const CBatchLayer* layer, uint64_t key)
{
    const CBatchObject* object = layer ? layer->GetBatchObject(static_cast<int64_t>(key)) : nullptr;
    return object && object->m_furniture ? object : nullptr;
}

// A sound name of one character or less names no sound.
bool NamesSound(const WText<2047>& name)
{
    return std::u16string_view(name.c_str()).size() > 1;
}

VFmodEvent* PlayFurnitureSound(const WText<2047>& name, const hkvVec3& position)
{
    return GameSoundSystem::GetInstance().PlayEventAt(GameSoundSystem::kProject, WideToStdString(name.c_str()).c_str(),
                                                      position);
}

// The slots an undressing use takes off: all but underwear and the two that stay.
bool IsUndressedSlot(uint8_t type)
{
    return type != PlayerEquipment::kUnderwearSlot && type != 12 && type != 13;
}

void Undress(CPlayer& player)
{
    const CEquipItem* equip = player.GetEquip();
    const tb_Character_Info* row = player.GetCharacterInfo();
    const CItem* underwear = equip->GetEquipItem(PlayerEquipment::kUnderwearSlot);
    if (underwear && underwear->IsValid() && CGeneral::GetInstance()->m_iAccountAge >= PlayerEquipment::kAdultAge)
    {
        const uint32_t body = row ? row->AlternativeBodyPartId() : 0;
        const uint32_t lower = row ? row->AlternativeLowerPartId() : 0;
        if (body != 0)
            player.ChangePartsBaseEquip(static_cast<int32_t>(body), PlayerEquipment::kBodyBasePart,
                                        CharacterEquipmentModels::kBodySlot);
        if (lower != 0)
            player.ChangePartsBaseEquip(static_cast<int32_t>(lower), PlayerEquipment::kLowerBasePart,
                                        PlayerEquipment::kLowerGearSlot);
        player.ReapplySocksTextures();
        player.ReapplyUnderwearTextures();
    }
    PlayerFurnitureUse& use = player.FurnitureUse();
    use.ForgetUndressed();
    for (uint8_t type = 0; type < CEquipItem::kSlotCount; ++type)
    {
        const CItem* item = equip->GetEquipItem(type);
        if (!IsUndressedSlot(type) || !item || !item->IsValid() || item->GetHasFakeID()) continue;
        use.RememberUndressed({item->GetServerID(), item->GetID(), item->GetUpgrade(), type});
        player.GetDynamicLoadingSet().RemoveEquip(type);
    }
}

// Puts the item on with its sub-models; an item whose row has gone is left off.
void PutOn(CPlayer& player, uint8_t type, uint32_t itemId, uint8_t upgrade, uint64_t serverId)
{
    const tb_Item* itemRow = GameTableManager::GetInstance()->GetItem(itemId);
    if (!itemRow) return;
    const CItem item(type, itemId, upgrade, serverId);
    player.EquipChange(&item, 0, type);
    if (itemRow->subModelId != 0) player.EquipSubModels(itemRow->subModelId, itemId, serverId);
}

// The changes the furniture held back go on once it lets the player go, over what was put on again.
void ApplyHeldChanges(CPlayer& player)
{
    const auto held = player.Equipment().TakePendingEquipment();
    if (std::any_of(held.begin(), held.end(), [](const PlayerEquipment::PendingEquip& e) { return e.itemId != 0; }))
    {
        player.DetachRenderEffects();
        for (uint8_t type = 0; type < held.size(); ++type)
            if (held[type].itemId != 0)
                PutOn(player, type, held[type].itemId, held[type].upgrade, held[type].serverId);
        player.ReattachRenderEffects();
    }
    if (player.IsEquipChangePending()) player.GetDynamicLoadingSet().ChangesApplied();
}

void Redress(CPlayer& player)
{
    player.DetachRenderEffects();
    const tb_Character_Info* row = player.GetCharacterInfo();
    const uint32_t body = row ? row->BasePartId(PlayerEquipment::kBodyBasePart) : 0;
    const uint32_t lower = row ? row->BasePartId(PlayerEquipment::kLowerBasePart) : 0;
    if (body != 0)
        player.ChangePartsBaseEquip(static_cast<int32_t>(body), PlayerEquipment::kBodyBasePart,
                                    CharacterEquipmentModels::kBodySlot);
    if (lower != 0)
        player.ChangePartsBaseEquip(static_cast<int32_t>(lower), PlayerEquipment::kLowerBasePart,
                                    PlayerEquipment::kLowerGearSlot);
    PlayerFurnitureUse& use = player.FurnitureUse();
    for (const PlayerFurnitureUse::UndressedItem& remembered : use.GetUndressed())
        PutOn(player, remembered.type, remembered.itemId, remembered.upgrade, remembered.serverId);
    player.ReattachRenderEffects();
    use.ForgetUndressed();
}

} // namespace

// Sits on (or lies on) the placed piece of the key at the seat with the seat variant's animations; an
// undressing use takes the equipment off and remembers it. Nothing for a key without a furniture piece.
void CPlayer::UseFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, uint8_t seat, int32_t variant)
{
    const uint64_t key = FurnitureKey(keyLow, keyHigh);
    const CBatchObject* object = FindFurniture(layer, key);
    if (!object) return;
    const tb_Myroom_Furniture& row = *object->m_furniture;
    if (row.hideEquipment == kUndressingUse && GetEquip()) Undress(*this);
    ChangeBattlePose(0, 0);
    EquipmentModels().UpdateWeaponVisibility();
    int32_t names = 0;
    if (variant > 0 && static_cast<size_t>(variant) < row.loopAnimations.size() &&
        std::u16string_view(row.loopAnimations[static_cast<size_t>(variant)].c_str()) != kNoOwnNames)
        names = variant;
    SetLoopMotion(std::string(), WideToStdString(row.loopAnimations[static_cast<size_t>(names)].c_str()), std::string(),
                  WideToStdString(row.idleAnimations[static_cast<size_t>(names)].c_str()));
    StopMoving();
    ClearExtraMoving();
    ResetMotionDelta();
    // The seat holds the height: the per-frame vertical move would otherwise let the flying body fall to the floor.
    m_bNoVerticalMove = 1;
    PlayUseSounds(row, object->GetPosition());
    SendMoverMessage(1, 0.0f);
    SetCollisionEnable(0);
    // The seat holds the character: its controller no longer moves it.
    if (vHavokCharacterController* controller = GetPhysicsControl()) controller->NoUpdateOwner();
    const std::string bone = PlayerFurnitureUse::BoneName(
        m_pCharacterInfo ? WideToStdString(m_pCharacterInfo->resourceName.c_str()) : std::string(),
        WideToStdString(row.boneSuffixes[static_cast<size_t>(names)].c_str()), seat);
    m_furnitureUse.Sit(key, seat, bone);
    const_cast<CBatchObject*>(object)->AttachEntity(this, bone);
    object->AttachMoverToBone(*this, bone);
}

void CPlayer::PlayUseSounds(const tb_Myroom_Furniture& row, const hkvVec3& position)
{
    m_useSound = nullptr;
    m_loopSound = nullptr;
    m_furnitureUse.CancelLoopSoundWait();
    if (NamesSound(row.useSound)) m_useSound = PlayFurnitureSound(row.useSound, position);
    if (!NamesSound(row.loopSound)) return;
    const bool wait = m_useSound && m_useSound->IsPlaying();
    m_furnitureUse.SetLoopSound(WideToStdString(row.loopSound.c_str()), position, wait);
    if (!wait)
        m_loopSound = GameSoundSystem::GetInstance().PlayEventAt(
            GameSoundSystem::kProject, m_furnitureUse.GetLoopSoundName().c_str(), position);
}

// Starts the loop sound that waits for the use sound.
void CPlayer::UpdateFurnitureSound(float dt)
{
    if (!m_furnitureUse.RunLoopSoundWait(dt)) return;
    m_loopSound = GameSoundSystem::GetInstance().PlayEventAt(
        GameSoundSystem::kProject, m_furnitureUse.GetLoopSoundName().c_str(), m_furnitureUse.GetLoopSoundPosition());
}

// Up again at the position and yaw, dressed again; nothing for a key without a furniture piece.
void CPlayer::ReleaseUsedFurniture(CBatchLayer* layer, uint32_t keyLow, uint32_t keyHigh, const hkvVec3& position,
                                   float yaw)
{
    CBatchObject* object = const_cast<CBatchObject*>(FindFurniture(layer, FurnitureKey(keyLow, keyHigh)));
    if (!object) return;
    const tb_Myroom_Furniture& row = *object->m_furniture;
    SetPosition_ForLua(position);
    object->DetachEntity(this);
    SendMoverMessage(0, 1.0f);
    SetCollisionEnable(1);
    if (vHavokCharacterController* controller = GetPhysicsControl()) controller->SetUpdateOwner(true);
    SetOrientationYaw(yaw);
    SetDestYawMode(yaw, 1);
    m_bNoVerticalMove = 0;
    if (m_loopSound) m_loopSound->Stop();
    m_loopSound = nullptr;
    m_furnitureUse.GetUp();
    if (row.hideEquipment == kUndressingUse && GetEquip()) Redress(*this);
    ApplyHeldChanges(*this);
    ChangeMotion(eMotion_Stand, 1, 1);
    StopLoopMotion();
    if (NamesSound(row.releaseSound)) PlayFurnitureSound(row.releaseSound, object->GetPosition());
}

// A use of furniture that arrived before this character existed: the first one waiting for its id, once the
// room's placement layer holds the piece.
void CPlayer::UseWaitingFurniture()
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    CMyPlayer* me = objects ? objects->GetMyPlayer() : nullptr;
    PlayScene* scene = me ? PlayScene::FindCurrent() : nullptr;
    CBatchLayer* layer = scene ? scene->GetPlacementLayer() : nullptr;
    if (!layer) return;
    LocalPlayerMyRoom& room = me->MyRoom();
    const LocalPlayerMyRoom::MyRoomFurnitureUser* use = room.FindWaitingUse(GetID());
    if (!use || !layer->GetBatchObject(static_cast<int64_t>(use->objectKey))) return;
    const LocalPlayerMyRoom::MyRoomFurnitureUser entry = *use;
    room.RemoveWaitingUse(GetID());
    UseFurniture(layer, static_cast<uint32_t>(entry.objectKey), static_cast<uint32_t>(entry.objectKey >> 32),
                 entry.seat, entry.variant);
}

// The camera value of the piece in use; 0 when none.
float CPlayer::GetUsedFurnitureCameraValue() const
{
    if (!m_furnitureUse.IsUsing()) return 0.0f;
    const PlayScene* scene = PlayScene::FindCurrent();
    const CBatchObject* object =
        FindFurniture(scene ? scene->GetPlacementLayer() : nullptr, m_furnitureUse.GetUsedRoomItemId());
    return object ? static_cast<float>(object->m_furniture->cameraValue) : 0.0f;
}
