// The glows of a player's weapons: the drawn weapon's effect from its model row, the second hand's glow (the
// next effect id, on the left weapon bone), and the promotion sub-weapon's glow; the trails of the weapon in
// hand, which the action data switches while a swing lasts; and the overlap surface a class shows while its
// weapon is away.
#include "GameClient/GameObject/Player/CPlayer.h"

#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/GamePlugin/WeaponTrajectoryComponent.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr const char* kOverlapSurface = "MT_OVERLAP";
constexpr uint8_t kOverlapClass = 4;

void ShowSurfaceOf(const VisBaseEntity_cl* entity, bool show)
{
    if (entity && entity->GetMesh()) entity->GetMesh()->SetSurfaceVisible(kOverlapSurface, show);
}

std::string AttachPointOf(uint16_t effectId)
{
    const tb_ResVFX* row = GameTableManager::GetInstance()->FindResVFX(effectId);
    return row ? OS::Utf16ToUtf8(row->boneName) : std::string();
}

void RemoveItemEffect(CPlayer& player, CItem* item)
{
    if (!item || item->GetItemEffect() == CItem::kNoEffect) return;
    player.RemoveLinkEffect(item->GetItemEffect());
    item->SetItemEffect(CItem::kNoEffect);
}
} // namespace

// Drawing the weapon starts its glow (not while the battle pose is still coming), sheathing it ends the glow;
// outside the pose changes the class's overlap surface shows while the weapon is away.
void CPlayer::OnWeaponVisibilityChanged(bool visible)
{
    const bool poseChanging = m_sMotion == eMotion_NormalToBattle || m_sMotion == eMotion_BattleToNormal;
    if (!poseChanging) ShowOverlapSurface(!visible);
    if (!visible)
        ShowWeaponItemEffect(false);
    else if (m_sMotion != eMotion_NormalToBattle)
        ShowWeaponItemEffect(true);
}

// Class 4 only: the "MT_OVERLAP" surface of the body and of the top (its base part when none is worn).
void CPlayer::ShowOverlapSurface(bool show)
{
    if (m_classId != kOverlapClass) return;
    ShowSurfaceOf(this, show);
    CEquipItem* equip = GetEquip();
    if (!equip) return;
    const CItem* top = equip->IsEquip(CharacterEquipmentModels::kBodySlot)
                           ? equip->GetEquipItem(CharacterEquipmentModels::kBodySlot)
                           : equip->GetBaseEquipItem(PlayerEquipment::kBodyBasePart);
    if (!top) return;
    ShowSurfaceOf(top->GetEntity(), show);
    ShowSurfaceOf(top->GetSecondEntity(), show);
}

// The two trails of the weapon in slot 0 shown or hidden; one of them (the second for a flag other than 0)
// drawing or not. Nothing without that weapon.
void CPlayer::SetVisibleWeaponTrajectory(bool visible)
{
    const CEquipItem* equip = GetEquip();
    if (!equip || !equip->IsEquip(CharacterEquipmentModels::kWeaponSlot)) return;
    const CItem* weapon = equip->GetEquipItem(CharacterEquipmentModels::kWeaponSlot);
    for (int32_t trail = 0; trail < WeaponTrajectoryComponent::kTrailCount; ++trail)
        if (WeaponTrajectoryComponent* component = weapon->GetWeaponTrajectory(trail)) component->SetVisible(visible);
}

void CPlayer::ActivateWeaponTrajectory(int32_t active, int32_t secondTrail)
{
    const CEquipItem* equip = GetEquip();
    if (!equip || !equip->IsEquip(CharacterEquipmentModels::kWeaponSlot)) return;
    if (WeaponTrajectoryComponent* component =
            equip->GetEquipItem(CharacterEquipmentModels::kWeaponSlot)->GetWeaponTrajectory(secondTrail != 0 ? 1 : 0))
        component->SetActive(active != 0);
}

// The costume weapon when one is worn, else the weapon; null without either.
CItem* CPlayer::GetWeaponItem() const
{
    CEquipItem* equip = GetEquip();
    if (!equip) return nullptr;
    if (equip->IsEquip(CharacterEquipmentModels::kCostumeWeaponSlot))
        return equip->GetEquipItem(CharacterEquipmentModels::kCostumeWeaponSlot);
    return equip->IsEquip(CharacterEquipmentModels::kWeaponSlot)
               ? equip->GetEquipItem(CharacterEquipmentModels::kWeaponSlot)
               : nullptr;
}

// The glow of the drawn weapon (and effect id + 1 on a second hand's item); hiding removes it.
void CPlayer::ShowWeaponItemEffect(bool show)
{
    CItem* weapon = GetWeaponItem();
    if (!weapon) return;
    RemoveItemEffect(*this, weapon);
    RemoveItemEffect(*this, weapon->GetSubItem());
    ShowPromotionWeaponEffect(show);
    if (!show) return;
    const tb_Item* row = GameTableManager::GetInstance()->GetItem(weapon->GetID());
    const tb_item_model* model = row ? GameTableManager::GetInstance()->FindItemModel(row->Item_Model_ID) : nullptr;
    auto* particles = GetComponentOfType<VCharacterParticleComponent>();
    if (!model || model->effectId == 0 || !particles) return;
    // A model row flagged 1 asks for the effect's second variant, which stands free of the weapon's bone.
    const int32_t handle = CreateItemEffect(model->effectId, weapon, model->accActive == 1);
    if (handle == CItem::kNoEffect) return;
    weapon->AttachItemEffect(particles, handle, AttachPointOf(model->effectId));
    CItem* second = weapon->GetSubItem();
    if (!second) return;
    const auto secondEffect = static_cast<uint16_t>(model->effectId + 1);
    second->AttachItemEffect(particles, CreateBuffEffect(secondEffect, 0, 0),
                             CharacterEquipmentModels::kLeftWeaponBone);
}

void CPlayer::ShowPromotionWeaponEffect(bool show)
{
    CItem* weapon = GetWeaponItem();
    if (!weapon) return;
    CItem* promotion = weapon->GetPromoSubItem();
    RemoveItemEffect(*this, promotion);
    if (!show || !promotion) return;
    const tb_SubWeapon* sub =
        GameTableManager::GetInstance()->FindSubWeapon(static_cast<uint32_t>(GetPromotionSubWeaponIndex()));
    const tb_item_model* model = sub ? GameTableManager::GetInstance()->FindItemModel(sub->modelId) : nullptr;
    auto* particles = GetComponentOfType<VCharacterParticleComponent>();
    if (!model || model->effectId == 0 || !particles) return;
    const int32_t handle = CreateBuffEffect(model->effectId, 0, 0);
    if (handle != CItem::kNoEffect) promotion->AttachItemEffect(particles, handle, AttachPointOf(model->effectId));
}
