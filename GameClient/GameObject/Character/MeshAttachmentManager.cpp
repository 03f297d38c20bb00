/*
 * Keeps two tables, one for meshes and one for effects, each mapping an owner to its attachments
 * by id, and moves the attached entities after their owners on Update. The attach methods create
 * an owner's entry on demand, while look-ups and detaches leave an unknown owner or id alone.
 * Template helpers do the table work for both kinds, so the public methods mostly choose the
 * table. An entry's counted reference to its owner keeps the raw pointer used as the key valid for
 * as long as the entry exists.
 */
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"

#include "Platform/Engine/KeptInstance.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMat3.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/Engine/hkvQuat.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
// The plug-in's scene manager forgets the entity before it goes.
void DisposeEntity(VisBaseEntity_cl* entity)
{
    // Null is accepted because a record may hold no entity, as a freshly created one does.
    if (!entity) return;
    VGamePlugInSceneManager::GetInstance().DeleteFakeHDREntity(entity);
    // An entity that was already disposed elsewhere is still held by the record, so the flag
    // prevents a second disposal.
    if ((entity->GetObjectFlags() & VisBaseEntity_cl::kDisposedFlag) == 0) entity->DisposeObject();
}

// An effect whose animation has played to its end; an entity without a sequence never ends.
bool AnimationEnded(const VisBaseEntity_cl& entity)
{
    // The length test also keeps the division below from dividing by zero.
    if (!entity.HasAnimationControl() || entity.GetAnimationLength() <= 0.0f) return false;
    // At 1.5 of 2.0 the ratio is 0.75 and the effect goes on; at 2.0 it is 1 and the effect has
    // ended.
    return entity.GetAnimationTime() / entity.GetAnimationLength() >= 1.0f;
}

// The bone's world place plus the offset turned with the bone; the bone's rotation comes back too. A failed
// look-up leaves the transform as the owner's origin.
hkvVec3 BonePosition(const CMover& owner, const std::string& bone, const hkvVec3& offset, hkvQuat& rotation)
{
    hkvVec3 position;
    owner.GetBoneWorldSpaceTransformation2(bone.c_str(), position, rotation, false);
    return position + rotation * offset;
}
} // namespace

MeshAttachmentManager::MeshAttachmentManager() = default;

MeshAttachmentManager::~MeshAttachmentManager() = default;

MeshAttachmentManager& MeshAttachmentManager::GetInstance()
{
    return KeptInstance<MeshAttachmentManager>::Get();
}

template <class Attachment>
MeshAttachmentManager::Owner<Attachment>& MeshAttachmentManager::OwnerOf(Table<Attachment>& table, CMover* owner)
{
    // The index operator inserts a null pointer for an unknown owner, so a null entry means the
    // owner is new.
    std::unique_ptr<Owner<Attachment>>& entry = table[owner];
    if (!entry)
    {
        entry = std::make_unique<Owner<Attachment>>();
        entry->owner = owner;
    }
    return *entry;
}

template <class Attachment>
Attachment* MeshAttachmentManager::Find(const Table<Attachment>& table, CMover* owner, int32_t id)
{
    const auto found = table.find(owner);
    if (found == table.end()) return nullptr;
    const auto attachment = found->second->attachments.find(id);
    // The result points into the map's node, so it stays valid while other ids come and go, but
    // not once this id is erased.
    return attachment == found->second->attachments.end() ? nullptr : &attachment->second;
}

template <class Attachment> void MeshAttachmentManager::Detach(Table<Attachment>& table, CMover* owner, int32_t id)
{
    const auto found = table.find(owner);
    if (found == table.end()) return;
    auto& attachments = found->second->attachments;
    const auto attachment = attachments.find(id);
    if (attachment == attachments.end()) return;
    // Disposal comes before the erase, which releases the record's reference to the entity. The
    // owner's entry stays even when its last attachment goes.
    DisposeEntity(attachment->second.m_pEntity.GetPtr());
    attachments.erase(attachment);
}

template <class Attachment>
void MeshAttachmentManager::DetachAll(Table<Attachment>& table, CMover* owner, bool dispose)
{
    const auto found = table.find(owner);
    if (found == table.end()) return;
    if (dispose)
        for (auto& [id, attachment] : found->second->attachments)
            DisposeEntity(attachment.m_pEntity.GetPtr());
    // This also releases the reference to the owner, so the owner must not be used through this
    // entry afterwards.
    table.erase(found);
}

template <class Attachment> void MeshAttachmentManager::DisposeAll(Table<Attachment>& table)
{
    for (auto& [owner, entry] : table)
        for (auto& [id, attachment] : entry->attachments)
            DisposeEntity(attachment.m_pEntity.GetPtr());
    table.clear();
}

bool MeshAttachmentManager::AttachMesh(CMover* owner, int32_t id, const hkvVec3& offset, const hkvVec3& rotation,
                                       const std::string& bone, VisBaseEntity_cl* entity)
{
    auto& attachments = OwnerOf(m_meshes, owner).attachments;
    // An existing record is kept by try_emplace, so the old entity can still be reached and
    // disposed before it is overwritten.
    const auto [it, inserted] = attachments.try_emplace(id);
    MeshAttachment& attachment = it->second;
    // Attaching the same entity again under its id only updates the offset, rotation and bone;
    // disposing it here would destroy the entity that is about to be kept.
    if (!inserted && attachment.m_pEntity.GetPtr() != entity) DisposeEntity(attachment.m_pEntity.GetPtr());
    attachment.m_vOffset = offset;
    attachment.m_vRotation = rotation;
    attachment.m_strBoneName = bone;
    attachment.m_pEntity = entity;
    return inserted;
}

VisBaseEntity_cl* MeshAttachmentManager::GetAttachedMesh(CMover* owner, int32_t id) const
{
    const MeshAttachment* attachment = Find(m_meshes, owner, id);
    return attachment ? attachment->m_pEntity.GetPtr() : nullptr;
}

void MeshAttachmentManager::DetachMesh(CMover* owner, int32_t id)
{
    Detach(m_meshes, owner, id);
}

void MeshAttachmentManager::DetachAllMeshes(CMover* owner, bool dispose)
{
    DetachAll(m_meshes, owner, dispose);
}

int32_t MeshAttachmentManager::AttachEffect(CMover* owner, int32_t id, const hkvVec3& offset, int32_t update,
                                            int32_t followRotation, int32_t removeAtAnimEnd, const std::string& bone,
                                            VisBaseEntity_cl* entity)
{
    // A new id gets an empty record whose null entity DisposeEntity ignores, so new and replaced
    // effects take the same path.
    EffectAttachment& attachment = OwnerOf(m_effects, owner).attachments[id];
    if (attachment.m_pEntity.GetPtr() != entity) DisposeEntity(attachment.m_pEntity.GetPtr());
    attachment.m_vOffset = offset;
    attachment.m_vRotation = hkvVec3();
    attachment.m_strBoneName = bone;
    attachment.m_pEntity = entity;
    attachment.m_bUpdate = update;
    attachment.m_bFollowRotation = followRotation;
    attachment.m_bRemoveAtAnimEnd = removeAtAnimEnd;
    // This first place ignores the bone. With update set, the next Update moves the entity to the
    // bone; with update 0 nothing here moves it again.
    if (entity && owner) entity->SetPosition(owner->GetPosition() + offset);
    return id;
}

VisBaseEntity_cl* MeshAttachmentManager::GetAttachedEffect(CMover* owner, int32_t id) const
{
    const EffectAttachment* attachment = Find(m_effects, owner, id);
    return attachment ? attachment->m_pEntity.GetPtr() : nullptr;
}

void MeshAttachmentManager::DetachEffect(CMover* owner, int32_t id)
{
    Detach(m_effects, owner, id);
}

void MeshAttachmentManager::DetachAllEffects(CMover* owner, bool dispose)
{
    DetachAll(m_effects, owner, dispose);
}

void MeshAttachmentManager::Update()
{
    if (m_meshes.empty() && m_effects.empty()) return;
    UpdateMeshes();
    UpdateEffects();
}

// A mesh without a bone takes the owner's rotation; on a bone it takes the bone's, turned further by its own
// angles (z first, then y, then x).
void MeshAttachmentManager::UpdateMeshes()
{
    for (auto& [owner, entry] : m_meshes)
    {
        // An attachment made with a null owner is stored under the null key, but there is nothing
        // for it to follow.
        if (!owner) continue;
        for (auto& [id, attachment] : entry->attachments)
        {
            VisBaseEntity_cl* entity = attachment.m_pEntity.GetPtr();
            if (!entity) continue;
            if (attachment.m_strBoneName.empty())
            {
                const hkvMat3& rotation = owner->GetRotationMatrix();
                // The offset is turned with the owner, so the mesh keeps its place relative to the
                // body when the character turns.
                entity->SetPosition(owner->GetPosition() + rotation * attachment.m_vOffset);
                entity->SetRotationMatrix(rotation);
                continue;
            }
            hkvQuat bone;
            entity->SetPosition(BonePosition(*owner, attachment.m_strBoneName, attachment.m_vOffset, bone));
            const hkvVec3 radians = attachment.m_vRotation * hkvMath::kDegreesToRadians;
            // The bone's matrix stands on the left, so the mesh's own angles are applied within
            // the bone's frame.
            entity->SetRotationMatrix(bone.getAsMat3() *
                                      hkvEulerUtil::ConvertEulerToMat3_Rad(radians.z, radians.y, radians.x));
        }
    }
}

// An effect follows its owner's position only, and its rotation when asked; one that plays out ends here.
void MeshAttachmentManager::UpdateEffects()
{
    for (auto& [owner, entry] : m_effects)
    {
        if (!owner) continue;
        auto& attachments = entry->attachments;
        // The loop header does not advance the iterator because erase already returns the next
        // one; each path that keeps the record steps it itself.
        for (auto it = attachments.begin(); it != attachments.end();)
        {
            EffectAttachment& attachment = it->second;
            VisBaseEntity_cl* entity = attachment.m_pEntity.GetPtr();
            // An effect with update 0 is skipped before the end test too, so it stays until it is
            // detached, replaced or cleared, even when removal at the animation's end was asked
            // for.
            if (!entity || !attachment.m_bUpdate)
            {
                ++it;
                continue;
            }
            if (attachment.m_bRemoveAtAnimEnd && AnimationEnded(*entity))
            {
                DisposeEntity(entity);
                // The attachment reference is dead after the erase, so the loop must go on without
                // touching it.
                it = attachments.erase(it);
                continue;
            }
            hkvQuat bone;
            // Without a bone the offset is added along the world axes and does not turn with the
            // owner, unlike a mesh's. On a bone it turns with the bone, whose rotation is not
            // otherwise used.
            entity->SetPosition(attachment.m_strBoneName.empty()
                                    ? owner->GetPosition() + attachment.m_vOffset
                                    : BonePosition(*owner, attachment.m_strBoneName, attachment.m_vOffset, bone));
            // The rotation is the owner's even when the effect sits on a bone.
            if (attachment.m_bFollowRotation) entity->SetRotationMatrix(owner->GetRotationMatrix());
            ++it;
        }
    }
}

void MeshAttachmentManager::Clear()
{
    // The handle counter is left alone, so ids given out after a clear go on from the earlier
    // ones.
    DisposeAll(m_meshes);
    DisposeAll(m_effects);
}
