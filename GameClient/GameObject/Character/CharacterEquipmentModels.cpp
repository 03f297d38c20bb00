// The models of what a character wears, made, shown and animated with the character given.
#include "GameClient/GameObject/Character/CharacterEquipmentModels.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/LocalSimulation.h"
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
// Builds a character's worn models from the item table and keeps them in step with the character.
// LoadItem finds the item's row, chooses its own model or that of a set part, stores the model and
// animation paths in the item, and hands it to AttachItemModel, which picks the way of attaching
// from the slot type. The other methods start from the owner's equipment or a given item and bring
// visibility, animation, render settings or effects in line with the owner's present state. Paths
// must be in the item before it is attached, and surfaces are reset once the mesh is there.
constexpr uint8_t kWeaponKindTwoHanded = 2;
constexpr uint8_t kWeaponKindLeftHand = 3;
constexpr uint8_t kWeaponKindBow = 4;
constexpr uint32_t kLocalEntityFlag = 0x10;
constexpr const char* kHeadAccessoryBone = "FaceUpperAcc_Bone01";
constexpr const char* kWaistBone = "Bip01 Pelvis";
constexpr const char* kBodyAccessoryBone = "Bip01 Spine1";
constexpr const char* kNoName = "0";
constexpr size_t kMaxAttachmentText = 260;

// A mesh's file name as the animation set-up takes it: one leading slash or backslash goes, unless the name is a
// network path (two backslashes).
std::string MeshFileName(const char* name)
{
    // A null name becomes an empty one. "/Char/a.model" becomes "Char/a.model", and "//a" becomes
    // "/a", since a single character is taken off.
    std::string file = name ? name : "";
    if (file.starts_with("\\\\")) return file;
    if (!file.empty() && (file.front() == '/' || file.front() == '\\')) file.erase(0, 1);
    return file;
}

// A table name of "0" names nothing.
std::string NameOrEmpty(const std::u16string& text)
{
    std::string name = OS::Utf16ToUtf8(text);
    // Callers test the result with empty(), so "0" and an empty cell take the same path.
    return name == kNoName ? std::string() : name;
}

// The result can be null, and the callers here test it before they use the model.
const tb_item_model* ModelOf(const tb_Item& item)
{
    return GameTableManager::GetInstance()->FindItemModel(item.Item_Model_ID);
}

// The weapon and the costume weapon attach to the hand in the same way. The left-hand slot is not
// among them because AttachItemModel has its own branch for it.
bool IsWeaponType(uint8_t type)
{
    return type == CharacterEquipmentModels::kWeaponSlot || type == CharacterEquipmentModels::kCostumeWeaponSlot;
}

const char* AccessoryBone(uint8_t type)
{
    // Slots 2 to 5 hang at the head and 16 at the pelvis. Any other slot, such as one that counts
    // as a whole-body effect through its model row, lands on the spine.
    if (type >= 2 && type <= 5) return kHeadAccessoryBone;
    if (type == 16) return kWaistBone;
    return kBodyAccessoryBone;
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
    // An empty item stands for "none" here and below, so callers ask IsValid() before they attach
    // the result.
    if (mover.GetPromotionLevel() == 0) return {};
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_SubWeapon* sub = tables.FindPromotionSubWeapon(static_cast<uint32_t>(mover.GetPromotionSubWeaponIndex()));
    const tb_item_model* model = sub ? tables.FindItemModel(sub->modelId) : nullptr;
    if (!model) return {};
    // The item is made with the sub-weapon's model id, not with an id of the item table, so its
    // paths are filled in here from the model row instead of through LoadItem.
    CItem promotion(CharacterEquipmentModels::kWeaponSlot, sub->modelId);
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
    // An item with a transition machine needs no more than the visibility and parent set above;
    // the others have their rendering entity loaded again, and their sub item's with it.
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
        // A bow counts as two-handed but is the one kind that passes false for the next flag: kind
        // 2 gives true and true, kind 4 true and false, other kinds false and true.
        const bool twoHanded = row.weaponKind == kWeaponKindTwoHanded || row.weaponKind == kWeaponKindBow;
        const CItem promotion = PromotionWeapon(mover);
        const bool promoted = promotion.IsValid();
        // The promotion weapon goes in by one of two ways, never both: a two-handed weapon takes
        // it within this call, while any other kind, the bow included, gets it afterwards through
        // SubWeaponAttach.
        item.WeaponAttach(mover, nullptr, animPath, twoHanded, row.weaponKind != kWeaponKindBow,
                          promoted && row.weaponKind == kWeaponKindTwoHanded ? &promotion : nullptr);
        if (promoted && row.weaponKind != kWeaponKindTwoHanded) item.SubWeaponAttach(mover, promotion);
        SetEntityFarClip(item.GetEntity(), farClip);
        if (item.GetEntity()) CharacterEquipmentModels::ResetMeshSurfaces(item.GetEntity()->GetMesh());
        // Comes last because it shows or hides entities that the attaching has just made. It works
        // from the owner's equipment slots, not from the item passed in here.
        mover.EquipmentModels().UpdateWeaponVisibility();
        return;
    }
    if (type == CharacterEquipmentModels::kLeftHandSlot)
    {
        // A second weapon needs the left weapon bone; anything else in this slot, such as a
        // shield, gets a plain rendering entity.
        if (row.weaponKind == kWeaponKindLeftHand)
            item.WeaponAttach(mover, CharacterEquipmentModels::kLeftWeaponBone, animPath, false, true, nullptr);
        else
            item.GenerateRenderingEntity(mover);
        SetEntityFarClip(item.GetEntity(), farClip);
        if (item.GetEntity()) CharacterEquipmentModels::ResetMeshSurfaces(item.GetEntity()->GetMesh());
        // Starts hidden, as UpdateWeaponVisibility also keeps it.
        item.ShowEntity(false, true);
        return;
    }
    // Must stay below the weapon and left-hand branches: a weapon whose model row has accActive 1
    // passes this test too and would hang on the spine bone instead of in the hand.
    if (CharacterEquipmentModels::IsWholeBodyEffect(type, row, model))
    {
        item.AttachItem(mover, AccessoryBone(type), nullptr, nullptr, -1);
        item.AnimPlay(false);
        if (item.GetEntity()) CharacterEquipmentModels::ResetMeshSurfaces(item.GetEntity()->GetMesh());
        return;
    }
    // The path must be set before the body branch below, which reads it back with GetAnimPath()
    // for the character's own mesh.
    item.SetAnimPath(animPath, ItemAnimSetType(mover));
    if (type == CharacterEquipmentModels::kBodySlot)
    {
        // Other characters than players keep their animation in every world kind, so the type is
        // tested along with the world.
        const bool noAnimation =
            mover.GetType() == TYPE_OBJ_PLAYER && GameWorldManager::s_currentWorldKind == kNoAnimationWorldKind;
        mover.SetMeshData(item.GetModelPath(), item.GetAnimPath(), noAnimation ? 0 : 1);
        CharacterEquipmentModels::ResetMeshSurfaces(mover.GetMesh());
        return;
    }
    mover.EquipmentModels().GenerateItemEntity(&item);
    item.ShowEntity(true, true);
}
} // namespace

// Turns one worn item into models: a weapon in the hand, a shield in the left hand, an accessory on a bone,
// the body's own mesh, or an entity of its own; set index 1 to 5 takes that part of the item's set.
bool CharacterEquipmentModels::AttachPromotionWeapon(CItem& weapon)
{
    // Neither a set part nor an item whose set is unused: the weapon's own model.
    constexpr int32_t kOwnModel = -1;
    const tb_Item* row = GameTableManager::GetInstance()->GetItem(weapon.GetID());
    if (!row) return false;
    // A two-handed weapon takes its promotion weapon inside WeaponAttach, so the whole item is
    // loaded again and AttachItemModel finds the promotion by itself. The result is false here
    // too, although the model has been renewed; true is returned for the sub-weapon case below.
    if (row->weaponKind == kWeaponKindTwoHanded)
    {
        LoadItem(&weapon, kOwnModel);
        return false;
    }
    const CItem promotion = PromotionWeapon(m_owner);
    if (!promotion.IsValid()) return false;
    weapon.SubWeaponAttach(m_owner, promotion);
    return true;
}

void CharacterEquipmentModels::LoadItem(CItem* item, int32_t setIndex)
{
    if (!item) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = tables.GetItem(item->GetID());
    // Tested before anything is released, so an item without a row or a model id keeps the
    // resources it has.
    if (!row || row->Item_Model_ID == 0)
    {
        CDebugLog::GetInstance()->ShowLog(0, "CMoverEx::LoadItem>> Not exist item. ItemID(%d)",
                                          static_cast<int32_t>(item->GetID()));
        return;
    }
    // From here on the old resources are gone: if no model is found further down, the method
    // returns without attaching a new one.
    item->ReleaseResource();
    const tb_item_model* model = ModelOf(*row);
    // A set part, and an item whose set is not used, cast no shadows.
    bool castsNoShadows = setIndex == 0;
    // Index 1 reads partItemIds[0] and index 5 reads partItemIds[4]. When the set row, the part or
    // its classification is missing, the item's own model and type stay in use and its shadows are
    // left alone.
    if (setIndex >= 1 && setIndex <= 5)
    {
        const tb_Item_SubModel* set = tables.FindItemSubModel(row->subModelId);
        const tb_Item* part = set ? tables.GetItem(set->partItemIds[static_cast<size_t>(setIndex - 1)]) : nullptr;
        const tb_Item_Classify* classify = part ? tables.FindItemClassify(part->Item_Classify) : nullptr;
        if (classify)
        {
            // The item takes the slot type of the part, since AttachItemModel branches on that
            // type and not on the slot the item is worn in.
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
    // Both paths go into the item first, because AttachItemModel and the sub item below read them
    // from there.
    item->SetModelPath(OS::Utf16ToUtf8(model->modelName));
    item->SetOriginAnimPath(NameOrEmpty(model->animationName));
    // The row passed on is still that of the worn item, even for a set part, so the weapon kind
    // and Alter come from it while the model comes from the part.
    AttachItemModel(m_owner, *item, *row, *model);
    // Has to follow the attaching, which makes the entity.
    if (VisBaseEntity_cl* entity = item->GetEntity(); entity && castsNoShadows) entity->SetCastShadows(false);
    // A second model name gives the item a sub item that shares its animation path; "0" or an
    // empty name ends the work here.
    const std::string subModel = NameOrEmpty(model->secondModelName);
    if (subModel.empty()) return;
    if (item->GenerateSubItem(subModel, item->GetOriginAnimPath(), m_owner, ItemAnimSetType(m_owner)) == 1)
        ResetMeshSurfaces(item->GetSubItem()->GetEntity()->GetMesh());
}

// Weapons show by stance and status; the left-hand item never shows.
void CharacterEquipmentModels::UpdateWeaponVisibility()
{
    CEquipItem* equip = m_owner.GetEquip();
    if (!equip) return;
    if (equip->IsEquip(kWeaponSlot))
    {
        // Either status hides the weapon whatever the stance. Otherwise a monster shows it at all
        // times, and other characters while their battle pose is not 0.
        const bool hidden = m_owner.IsStatus(OBJ_STATUS_INVISIBLE) || m_owner.IsStatus(OBJ_STATUS_VIEW_LIMIT);
        const bool visible =
            !hidden && (m_owner.GetType() == TYPE_OBJ_MONSTER || m_owner.Stance().GetBattlePose() != 0);
        CItem& weapon = *equip->GetEquipItem(kWeaponSlot);
        // A costume weapon is shown in place of the weapon, so the stance is applied to the
        // costume and the weapon beneath loses its upgrade effect.
        if (equip->IsEquip(kCostumeWeaponSlot))
        {
            ShowItem(m_owner, *equip->GetEquipItem(kCostumeWeaponSlot), visible);
            weapon.HideUpgradeEffect();
        }
        else
        {
            ShowItem(m_owner, weapon, visible);
            // While the character is still drawing its weapon (eMotion_NormalToBattle) neither
            // branch runs, so the upgrade effect stays as it was until a later update.
            if (!visible)
                weapon.HideUpgradeEffect();
            else if (m_owner.m_sMotion != eMotion_NormalToBattle)
                weapon.ShowUpgradeEffect(&m_owner, static_cast<uint8_t>(m_owner.GetCharacterKind()));
        }
        m_owner.OnWeaponVisibilityUpdated(visible ? 1 : 0);
    }
    else if (equip->IsEquip(kCostumeWeaponSlot))
        equip->GetEquipItem(kCostumeWeaponSlot)->ShowEntity(false, true);
    if (equip->IsEquip(kLeftHandSlot)) equip->GetEquipItem(kLeftHandSlot)->ShowEntity(false, true);
}

void CharacterEquipmentModels::SyncEquipAnimation()
{
    CEquipItem* equip = m_owner.GetEquip();
    if (!equip || m_owner.GetCurrentAnimKey() < 0) return;
    // The equipment takes its position as a share of the sequence: 0.5 into a length of 2 gives
    // 0.25. A length of 0 gives the start instead of a division by zero.
    const float length = m_owner.GetCurrentSequenceLength();
    equip->SetCurrentSequencePosition(length > 0.0f ? m_owner.m_fAnimTime / length : 0.0f, 0);
}

void CharacterEquipmentModels::SetEquipAnimationsAlwaysUpdated(bool always)
{
    if (CEquipItem* equip = m_owner.GetEquip()) equip->SetAlwaysUpdateAnimations(always);
}

// ---- item entities ----

// Every surface remembers its transparency, which a fade gives back at alpha 1.
void CharacterEquipmentModels::ResetMeshSurfaces(VDynamicMesh* mesh)
{
    if (!mesh) return;
    for (int index = 0; index < mesh->GetSurfaceCount(); ++index)
    {
        VDynamicMesh::Surface& surface = mesh->GetSurface(index);
        // Copies the transparency the surface has at this moment, so call it on a fresh mesh;
        // during a fade the changed value would be kept as the one to give back.
        surface.userValue = surface.transparency;
    }
}

void CharacterEquipmentModels::GenerateItemEntity(CItem* item)
{
    if (!item) return;
    item->GenerateRenderingEntity(m_owner);
    // The entity is asked for again after generation and may still be null, in which case there
    // are no surfaces to reset.
    if (VisBaseEntity_cl* entity = item->GetEntity()) ResetMeshSurfaces(entity->GetMesh());
}

// The character's render settings on its own entity and the item's.
void CharacterEquipmentModels::ApplyItemRendering(CItem* item)
{
    if (!item) return;
    const bool local = m_owner.IsMyPlayer();
    const float distance = COptionManager::GetInstance().GetObjectVisibilityValue();
    CItem* promo = item->GetPromoSubItem();
    // The owner is in the list itself, so its flag and far clip are set even when the item has no
    // entity. Absent entities are null here and skipped.
    for (VisBaseEntity_cl* entity : {static_cast<VisBaseEntity_cl*>(&m_owner), item->GetEntity(),
                                     item->GetSecondEntity(), promo ? promo->GetEntity() : nullptr})
    {
        if (!entity) continue;
        // The flag is also taken off for other characters, so an entity that carried it before
        // does not keep it.
        if (local)
            entity->SetObjectFlag(kLocalEntityFlag);
        else
            entity->RemoveObjectFlag(kLocalEntityFlag);
        SetEntityFarClip(entity, distance);
    }
}

// The item plays what the character plays, from the same time.
void CharacterEquipmentModels::SyncItemAnimation(CItem* item)
{
    if (!item || m_owner.GetCurrentAnimKey() < 0) return;
    item->ChangeAnimation(m_owner.GetAnimName(m_owner.GetCurrentAnimKey()), 1);
    // Without a transition machine the change of animation is all that is done; the time and
    // length are handed over just to items that have one.
    if (!item->HasTransitionMachine()) return;
    if (VisBaseEntity_cl* entity = item->GetEntity())
        entity->SetAnimationControl(m_owner.m_fAnimTime, m_owner.GetCurrentSequenceLength());
}

void CharacterEquipmentModels::ApplyItemAnimationSet(CItem* item, int32_t animSetType)
{
    if (!item || !item->IsValid()) return;
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = tables.GetItem(item->GetID());
    const tb_item_model* model = row ? ModelOf(*row) : nullptr;
    // The path is looked for in order: the one stored in the item, then the animation name of its
    // model row, then the model's own path if a file of that name plus ".anim" exists. A model
    // "a.model" is thus tested as "a.model.anim", but the path handed on is "a.model".
    std::string path = item->GetOriginAnimPath();
    if (path.empty() && model) path = NameOrEmpty(model->animationName);
    const std::string ownAnimation = item->GetModelPath() + ".anim";
    const bool modelHasAnimation = Vision::File.Exists(ownAnimation);
    if (path.empty() && modelHasAnimation) path = item->GetModelPath();
    // A whole-body effect with its own animation file plays from that file in every world, so the
    // set type given is replaced by -1.
    if (row && model && IsWholeBodyEffect(item->GetType(), *row, *model) && modelHasAnimation)
        item->SetAnimPath(item->GetModelPath(), -1);
    else
        item->SetAnimPath(path, animSetType);
    // The body item has no entity to reload: its model is the owner's mesh. The mesh file stays
    // the same and is set again with the new animation path.
    if (item->GetType() == kBodySlot)
        m_owner.SetMeshData(m_owner.GetMesh() ? m_owner.GetMesh()->GetFilename() : "", item->GetAnimPath(),
                            animSetType != kNoAnimationWorldKind);
    else
        item->ReloadRenderingEntity();
    if (CItem* sub = item->GetSubItem())
    {
        // The sub item uses its own stored path with the set type given, even where the item above
        // took -1.
        sub->SetAnimPath(sub->GetOriginAnimPath(), animSetType);
        sub->ReloadRenderingEntity();
    }
}

// Whether an item's effect covers the whole body: the accessory slots, and others by their model row.
bool CharacterEquipmentModels::IsWholeBodyEffect(uint8_t slot, const tb_Item& item, const tb_item_model& model)
{
    if (slot == 2 || slot == 4 || slot == 5 || slot == 16) return true;
    // In slot 3 Alter alone decides: with Alter 1 the item is no whole-body effect, even if its
    // model row has accActive 1.
    if (slot == 3) return item.Alter != 1;
    return model.accActive == 1;
}

// The particle effect of the item worn in the slot (0 and 14 carry none), made again (the old one removed
// first), and an accessory's active animation.
void CharacterEquipmentModels::AttachEquipEffect(uint8_t slot)
{
    constexpr uint8_t kSlotWithoutEffect = 14;
    CEquipItem* equip = m_owner.GetEquip();
    if (slot == 0 || slot == kSlotWithoutEffect || !equip) return;
    CItem* item = equip->GetEquipItem(slot);
    // Items with a fake id are left out before the removal below, so an effect they already hold
    // stays.
    if (!item || !item->IsValid() || item->GetHasFakeID()) return;
    // The old effects go before the new model is looked at, so an item whose model has no effect
    // ends up without one. Clearing the handle keeps a later call from removing the same effect
    // twice.
    for (CItem* held : {item, item->GetSubItem()})
    {
        if (!held || held->GetItemEffect() == CMoverEx::kNoEffect) continue;
        m_owner.RemoveLinkEffect(held->GetItemEffect());
        held->SetItemEffect(CMoverEx::kNoEffect);
    }
    GameTableManager& tables = *GameTableManager::GetInstance();
    const tb_Item* row = tables.GetItem(item->GetID());
    const tb_item_model* model = row && row->Item_Model_ID != 0 ? ModelOf(*row) : nullptr;
    if (!model) return;
    auto* particles = m_owner.GetComponentOfType<VCharacterParticleComponent>();
    if (model->effectId != 0 && particles)
    {
        const int32_t handle = m_owner.CreateItemEffect(model->effectId, item, IsWholeBodyEffect(slot, *row, *model));
        if (handle != CMoverEx::kNoEffect)
        {
            // A missing effect row leaves the attachment text empty; the effect is attached all
            // the same.
            const tb_ResVFX* effect = tables.FindResVFX(model->effectId);
            std::string attachment = effect ? OS::Utf16ToUtf8(effect->boneName) : std::string();
            // The limit counts bytes of UTF-8, not characters, as the text has already been
            // converted.
            if (attachment.size() > kMaxAttachmentText) attachment.resize(kMaxAttachmentText);
            item->AttachItemEffect(particles, handle, attachment);
        }
    }
    // Does not depend on the particle effect: the animation is started even when the model has no
    // effect id or no effect could be made.
    if (model->accActive == 1 && item->GetEntity()) item->ChangeAccAnimation("ACC_Active");
}

// In the local simulation only: the body's and the equipment's animations set up again from their files, and the motion
// starts afresh.
void CharacterEquipmentModels::ReloadAnimations()
{
    if (!IsLocalSimulation()) return;
    const VDynamicMesh* mesh = m_owner.GetMesh();
    m_owner.SetupAnimation(mesh ? MeshFileName(mesh->GetFilename()) : std::string(), m_owner.GetMeshAnimPath(),
                           g_nActionDataSet != kNoAnimationWorldKind);
    if (CEquipItem* equip = m_owner.GetEquip()) equip->ReloadAnimation();
    // With the key at -1, SyncEquipAnimation and SyncItemAnimation do nothing until an animation
    // is set again.
    m_owner.SetCurrentAnimKey(-1);
    m_owner.ClearMotion();
}
