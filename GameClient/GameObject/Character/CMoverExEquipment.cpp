// What a character wears, in the world: each item's model attached to the hand, a bone or the body, or the
// body's own mesh; the item entities' surfaces, render settings and animation set; the weapons' visibility by
// stance; the damage-flash and outline switches; and the option totals of the worn gear and its sets.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Manager/COptionManager.h"
#include "GameClient/System/GameWorldManager.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/Records/ItemRecords.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/Records/StatusToWorldEventRecords.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CEquipItem.h"
#include "Platform/GamePlugin/VCharacterParticleComponent.h"
#include "Platform/OS/TextConvert.h"

namespace
{
constexpr uint8_t kWeaponKindTwoHanded = 2;
constexpr uint8_t kWeaponKindLeftHand = 3;
constexpr uint8_t kWeaponKindBow = 4;
constexpr uint32_t kMouseOverFlag = 32;
constexpr uint32_t kLocalEntityFlag = 0x10;
constexpr const char* kHeadAccessoryBone = "FaceUpperAcc_Bone01";
constexpr const char* kWaistBone = "Bip01 Pelvis";
constexpr const char* kBodyAccessoryBone = "Bip01 Spine1";
constexpr uint8_t kFirstOptionSlot = 2;
constexpr const char* kNoName = "0";
constexpr size_t kMaxAttachmentText = 260;

// A table name of "0" names nothing.
std::string NameOrEmpty(const std::u16string& text)
{
    std::string name = OS::Utf16ToUtf8(text);
    return name == kNoName ? std::string() : name;
}

const tb_item_model* ModelOf(const tb_Item& item)
{
    return GameTableManager::GetInstance()->FindItemModel(item.Item_Model_ID);
}

bool IsWeaponType(uint8_t type)
{
    return type == CMoverEx::kWeaponSlot || type == CMoverEx::kCostumeWeaponSlot;
}

const char* AccessoryBone(uint8_t type)
{
    if (type >= 2 && type <= 5) return kHeadAccessoryBone;
    if (type == 16) return kWaistBone;
    return kBodyAccessoryBone;
}

void AddOption(CMoverEx::OptionTotals& totals, uint32_t type, float value)
{
    if (type >= 1 && type < CMoverEx::kOptionTypeCount) totals[type] += value;
}


// The animation set of an item: the world kind for a player, -1 for other characters.
int32_t ItemAnimSetType(const CMoverEx& mover)
{
    return mover.GetType() == TYPE_OBJ_PLAYER ? GameWorldManager::s_currentWorldKind : -1;
}

// The promotion weapon of the character's class: the model of its promotion sub-weapon row; none below the
// first promotion or without a row.
CItem PromotionWeapon(const CMoverEx& mover)
{
    if (mover.GetPromotionLevel() == 0) return {};
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_SubWeapon* sub = tables.FindPromotionSubWeapon(static_cast<uint32_t>(mover.GetPromotionSubWeaponIndex()));
    const tb_item_model* model = sub ? tables.FindItemModel(sub->modelId) : nullptr;
    if (!model) return {};
    CItem promotion(CMoverEx::kWeaponSlot, sub->modelId);
    promotion.SetModelPath(OS::Utf16ToUtf8(model->modelName));
    promotion.SetOriginAnimPath(NameOrEmpty(model->animationName));
    return promotion;
}

void SetEntityFarClip(VisBaseEntity_cl* entity, float distance)
{
    if (entity) entity->SetFarClipDistance(distance);
}

void ShowItem(CMoverEx& mover, CItem& item, bool visible)
{
    item.ShowEntity(visible, true);
    if (!item.GetParent()) item.SetParent(&mover);
    if (item.HasTransitionMachine()) return;
    item.ReloadRenderingEntity();
    if (CItem* sub = item.GetSubItem()) sub->ReloadRenderingEntity();
}

void AttachItemModel(CMoverEx& mover, CItem& item, const tb_Item& row, const tb_item_model& model)
{
    const uint8_t type = item.GetType();
    const std::string& animPath = item.GetOriginAnimPath();
    const float farClip = COptionManager::GetInstance().GetObjectVisibilityValue();
    if (IsWeaponType(type))
    {
        const bool twoHanded = row.weaponKind == kWeaponKindTwoHanded || row.weaponKind == kWeaponKindBow;
        const CItem promotion = PromotionWeapon(mover);
        const bool promoted = promotion.IsValid();
        item.WeaponAttach(mover, nullptr, animPath, twoHanded, row.weaponKind != kWeaponKindBow,
                          promoted && row.weaponKind == kWeaponKindTwoHanded ? &promotion : nullptr);
        if (promoted && row.weaponKind != kWeaponKindTwoHanded) item.SubWeaponAttach(mover, promotion);
        SetEntityFarClip(item.GetEntity(), farClip);
        if (item.GetEntity()) CMoverEx::ResetMeshSurfaces(item.GetEntity()->GetMesh());
        mover.UpdateWeaponVisibility();
        return;
    }
    if (type == CMoverEx::kLeftHandSlot)
    {
        if (row.weaponKind == kWeaponKindLeftHand)
            item.WeaponAttach(mover, CMoverEx::kLeftWeaponBone, animPath, false, true, nullptr);
        else
            item.GenerateRenderingEntity(mover);
        SetEntityFarClip(item.GetEntity(), farClip);
        if (item.GetEntity()) CMoverEx::ResetMeshSurfaces(item.GetEntity()->GetMesh());
        item.ShowEntity(false, true);
        return;
    }
    if (CMoverEx::IsWholeBodyEffect(type, row, model))
    {
        item.AttachItem(mover, AccessoryBone(type), nullptr, nullptr, -1);
        item.AnimPlay(false);
        if (item.GetEntity()) CMoverEx::ResetMeshSurfaces(item.GetEntity()->GetMesh());
        return;
    }
    item.SetAnimPath(animPath, ItemAnimSetType(mover));
    if (type == CMoverEx::kBodySlot)
    {
        const bool noAnimation =
            mover.GetType() == TYPE_OBJ_PLAYER && GameWorldManager::s_currentWorldKind == kNoAnimationWorldKind;
        mover.SetMeshData(item.GetModelPath(), item.GetAnimPath(), noAnimation ? 0 : 1);
        CMoverEx::ResetMeshSurfaces(mover.GetMesh());
        return;
    }
    mover.GenerateItemEntity(&item);
    item.ShowEntity(true, true);
}

} // namespace

// Turns one worn item into models: a weapon in the hand, a shield in the left hand, an accessory on a bone,
// the body's own mesh, or an entity of its own; set index 1 to 5 takes that part of the item's set.
void CMoverEx::LoadItem(CItem* item, int32_t setIndex)
{
    if (!item) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = tables.GetItem(item->GetID());
    if (!row || row->Item_Model_ID == 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMoverEx::LoadItem>> Not exist item. ItemID(%d)",
                                          static_cast<int32_t>(item->GetID()));
        return;
    }
    item->ReleaseResource();
    const tb_item_model* model = ModelOf(*row);
    // A set part, and an item whose set is not used, cast no shadows.
    bool castsNoShadows = setIndex == 0;
    if (setIndex >= 1 && setIndex <= 5)
    {
        const tb_Item_SubModel* set = tables.FindItemSubModel(row->subModelId);
        const tb_Item* part = set ? tables.GetItem(set->partItemIds[static_cast<size_t>(setIndex - 1)]) : nullptr;
        const tb_Item_Classify* classify = part ? tables.FindItemClassify(part->Item_Classify) : nullptr;
        if (classify)
        {
            item->SetType(CEquipItem::ItemTableIDToItemType(classify->SlotType));
            model = ModelOf(*part);
            if (model) item->InitSetItem(true);
            castsNoShadows = model != nullptr;
        }
    }
    else if (setIndex == 0)
        item->InitSetItem(false);
    if (!model)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMoverEx::LoadItem>> Not exist item model. ItemID(%d) / ModelID(%d)",
                                          static_cast<int32_t>(item->GetID()),
                                          static_cast<int32_t>(row->Item_Model_ID));
        return;
    }
    item->SetModelPath(OS::Utf16ToUtf8(model->modelName));
    item->SetOriginAnimPath(NameOrEmpty(model->animationName));
    AttachItemModel(*this, *item, *row, *model);
    if (VisBaseEntity_cl* entity = item->GetEntity(); entity && castsNoShadows) entity->SetCastShadows(false);
    const std::string subModel = NameOrEmpty(model->secondModelName);
    if (subModel.empty()) return;
    if (item->GenerateSubItem(subModel, item->GetOriginAnimPath(), *this, ItemAnimSetType(*this)) == 1)
        ResetMeshSurfaces(item->GetSubItem()->GetEntity()->GetMesh());
}

// Weapons show by stance and status; the left-hand item never shows.
void CMoverEx::UpdateWeaponVisibility()
{
    CEquipItem* equip = GetEquip();
    if (!equip) return;
    if (equip->IsEquip(kWeaponSlot))
    {
        const bool hidden = IsStatus(OBJ_STATUS_INVISIBLE) || IsStatus(OBJ_STATUS_VIEW_LIMIT);
        const bool visible = !hidden && (GetType() == TYPE_OBJ_MONSTER || m_stance.GetBattlePose() != 0);
        CItem& weapon = *equip->GetEquipItem(kWeaponSlot);
        if (equip->IsEquip(kCostumeWeaponSlot))
        {
            ShowItem(*this, *equip->GetEquipItem(kCostumeWeaponSlot), visible);
            weapon.HideUpgradeEffect();
        }
        else
        {
            ShowItem(*this, weapon, visible);
            if (!visible)
                weapon.HideUpgradeEffect();
            else if (m_sMotion != eMotion_NormalToBattle)
                weapon.ShowUpgradeEffect(this, static_cast<uint8_t>(GetCharacterKind()));
        }
    }
    else if (equip->IsEquip(kCostumeWeaponSlot))
        equip->GetEquipItem(kCostumeWeaponSlot)->ShowEntity(false, true);
    if (equip->IsEquip(kLeftHandSlot)) equip->GetEquipItem(kLeftHandSlot)->ShowEntity(false, true);
}

void CMoverEx::SyncEquipAnimation()
{
    CEquipItem* equip = GetEquip();
    if (!equip || GetCurrentAnimKey() < 0) return;
    const float length = GetCurrentSequenceLength();
    equip->SetCurrentSequencePosition(length > 0.0f ? m_fAnimTime / length : 0.0f, 0);
}

void CMoverEx::SetEquipAnimationsAlwaysUpdated(bool always)
{
    if (CEquipItem* equip = GetEquip()) equip->SetAlwaysUpdateAnimations(always);
}

void CMoverEx::SetDamageEffect(int32_t kind)
{
    SetShaderFlag(kDamageFlashFlag);
    SetShaderFlagValue(kDamageFlashFlag, 0);
    CMover::SetDamageEffect(kind);
}

void CMoverEx::ClearDamageEffect()
{
    ClearShaderFlag(kDamageFlashFlag);
    SetShaderFlagValue(kDamageFlashFlag, 0);
    if (IsMyPlayer())
    {
        ClearShaderFlag(kLocalDamageFlashFlag);
        SetShaderFlagValue(kLocalDamageFlashFlag, 0);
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

// ---- item entities ----

// Every surface remembers its transparency, which a fade gives back at alpha 1.
void CMoverEx::ResetMeshSurfaces(VDynamicMesh* mesh)
{
    if (!mesh) return;
    for (int index = 0; index < mesh->GetSurfaceCount(); ++index)
    {
        VDynamicMesh::Surface& surface = mesh->GetSurface(index);
        surface.userValue = surface.transparency;
    }
}

void CMoverEx::GenerateItemEntity(CItem* item)
{
    if (!item) return;
    item->GenerateRenderingEntity(*this);
    if (VisBaseEntity_cl* entity = item->GetEntity()) ResetMeshSurfaces(entity->GetMesh());
}

// The character's render settings on its own entity and the item's.
void CMoverEx::ApplyItemRendering(CItem* item)
{
    if (!item) return;
    const bool local = IsMyPlayer();
    const float distance = COptionManager::GetInstance().GetObjectVisibilityValue();
    CItem* promo = item->GetPromoSubItem();
    for (VisBaseEntity_cl* entity : {static_cast<VisBaseEntity_cl*>(this), item->GetEntity(), item->GetSecondEntity(),
                                     promo ? promo->GetEntity() : nullptr})
    {
        if (!entity) continue;
        if (local)
            entity->SetObjectFlag(kLocalEntityFlag);
        else
            entity->RemoveObjectFlag(kLocalEntityFlag);
        SetEntityFarClip(entity, distance);
    }
}

// The item plays what the character plays, from the same time.
void CMoverEx::SyncItemAnimation(CItem* item)
{
    if (!item || GetCurrentAnimKey() < 0) return;
    item->ChangeAnimation(GetAnimName(GetCurrentAnimKey()), 1);
    if (!item->HasTransitionMachine()) return;
    if (VisBaseEntity_cl* entity = item->GetEntity())
        entity->SetAnimationControl(m_fAnimTime, GetCurrentSequenceLength());
}

void CMoverEx::ApplyItemAnimationSet(CItem* item, int32_t animSetType)
{
    if (!item || !item->IsValid()) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = tables.GetItem(item->GetID());
    const tb_item_model* model = row ? ModelOf(*row) : nullptr;
    std::string path = item->GetOriginAnimPath();
    if (path.empty() && model) path = NameOrEmpty(model->animationName);
    const std::string ownAnimation = item->GetModelPath() + ".anim";
    const bool modelHasAnimation = Vision::File.Exists(ownAnimation);
    if (path.empty() && modelHasAnimation) path = item->GetModelPath();
    if (row && model && IsWholeBodyEffect(item->GetType(), *row, *model) && modelHasAnimation)
        item->SetAnimPath(item->GetModelPath(), -1);
    else
        item->SetAnimPath(path, animSetType);
    if (item->GetType() == kBodySlot)
        SetMeshData(GetMesh() ? GetMesh()->GetFilename() : "", item->GetAnimPath(),
                    animSetType != kNoAnimationWorldKind);
    else
        item->ReloadRenderingEntity();
    if (CItem* sub = item->GetSubItem())
    {
        sub->SetAnimPath(sub->GetOriginAnimPath(), animSetType);
        sub->ReloadRenderingEntity();
    }
}

// ---- equipment options ----

// Whether an item's effect covers the whole body: the accessory slots, and others by their model row.
bool CMoverEx::IsWholeBodyEffect(uint8_t slot, const tb_Item& item, const tb_item_model& model)
{
    if (slot == 2 || slot == 4 || slot == 5 || slot == 16) return true;
    if (slot == 3) return item.Alter != 1;
    return model.accActive == 1;
}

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

// The particle effect of the item worn in the slot (0 and 14 carry none), made again (the old one removed
// first), and an accessory's active animation.
void CMoverEx::AttachEquipEffect(uint8_t slot)
{
    constexpr uint8_t kSlotWithoutEffect = 14;
    CEquipItem* equip = GetEquip();
    if (slot == 0 || slot == kSlotWithoutEffect || !equip) return;
    CItem* item = equip->GetEquipItem(slot);
    if (!item || !item->IsValid() || item->GetHasFakeID()) return;
    for (CItem* held : {item, item->GetSubItem()})
    {
        if (!held || held->GetItemEffect() == kNoEffect) continue;
        RemoveLinkEffect(held->GetItemEffect());
        held->SetItemEffect(kNoEffect);
    }
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = tables.GetItem(item->GetID());
    const tb_item_model* model = row && row->Item_Model_ID != 0 ? ModelOf(*row) : nullptr;
    if (!model) return;
    auto* particles = GetComponentOfType<VCharacterParticleComponent>();
    if (model->effectId != 0 && particles)
    {
        const int32_t handle = CreateItemEffect(model->effectId, item, IsWholeBodyEffect(slot, *row, *model));
        if (handle != kNoEffect)
        {
            const tb_ResVFX* effect = tables.FindResVFX(model->effectId);
            std::string attachment = effect ? OS::Utf16ToUtf8(effect->boneName) : std::string();
            if (attachment.size() > kMaxAttachmentText) attachment.resize(kMaxAttachmentText);
            item->AttachItemEffect(particles, handle, attachment);
        }
    }
    if (model->accActive == 1 && item->GetEntity()) item->ChangeAccAnimation("ACC_Active");
}

// The item's effect, kept by the item; -1 for a missing or invalid item.
int32_t CMoverEx::CreateItemEffect(uint16_t effectId, CItem* item, bool wholeBody)
{
    if (!item || !item->IsValid()) return kNoEffect;
    const int32_t handle = CreateBuffEffect(effectId, 0, wholeBody ? 1 : 0);
    item->SetItemEffect(handle);
    return handle;
}
