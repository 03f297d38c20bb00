#pragma once
// Entities glued to characters: meshes that the action data hangs on a character or one of its bones with an
// offset and a rotation, and the models of visual effects that buffs and skills put on a character, which
// follow it and can end themselves when their animation has played out. Every frame the manager moves each
// attached entity to where its owner and bone now are. The manager disposes the entities it detaches. It holds
// a reference to each owner and entity, so that a character removed without detaching leaves no dangling entry;
// the character's destruction detaches everything of it.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

class CMover;
class VisBaseEntity_cl;

struct MeshAttachment
{
    hkvVec3 m_vOffset;
    // Degrees; applied only when a bone is named.
    hkvVec3 m_vRotation;
    std::string m_strBoneName;
    VSmartPtr<VisBaseEntity_cl> m_pEntity;
};

struct EffectAttachment
{
    hkvVec3 m_vOffset;
    hkvVec3 m_vRotation;
    std::string m_strBoneName;
    VSmartPtr<VisBaseEntity_cl> m_pEntity;
    int32_t m_bUpdate = 0;
    int32_t m_bFollowRotation = 0;
    int32_t m_bRemoveAtAnimEnd = 0;
};

class MeshAttachmentManager
{
public:
    MeshAttachmentManager();
    virtual ~MeshAttachmentManager();
    MeshAttachmentManager(const MeshAttachmentManager&) = delete;
    MeshAttachmentManager& operator=(const MeshAttachmentManager&) = delete;

    static MeshAttachmentManager& GetInstance();

    // True for a new attachment; false when the id's attachment was overwritten (its entity disposed when it
    // differs from the new one).
    bool AttachMesh(CMover* owner, int32_t id, const hkvVec3& offset, const hkvVec3& rotation, const std::string& bone,
                    VisBaseEntity_cl* entity);
    VisBaseEntity_cl* GetAttachedMesh(CMover* owner, int32_t id) const;
    void DetachMesh(CMover* owner, int32_t id);
    // Forgets every mesh of the owner, disposing the entities only when asked (a scene change takes them with it).
    void DetachAllMeshes(CMover* owner, bool dispose);

    // Places the entity at once at the owner's position plus the offset; the id.
    int32_t AttachEffect(CMover* owner, int32_t id, const hkvVec3& offset, int32_t update, int32_t followRotation,
                         int32_t removeAtAnimEnd, const std::string& bone, VisBaseEntity_cl* entity);
    VisBaseEntity_cl* GetAttachedEffect(CMover* owner, int32_t id) const;
    void DetachEffect(CMover* owner, int32_t id);
    void DetachAllEffects(CMover* owner, bool dispose);

    // Ids for attachments that have no id of their own (the model effects of buffs), far above the particle
    // components' handles so that one handle never names both a particle and a model.
    int32_t GetUniqueHandle() { return m_nextHandle++; }

    void Update();
    // Disposes every attached entity and forgets all attachments.
    void Clear();
    // Shutdown's name for Clear.
    void Release() { Clear(); }

    size_t GetMeshOwnerCount() const { return m_meshes.size(); }
    size_t GetEffectOwnerCount() const { return m_effects.size(); }

private:
    template <class Attachment> struct Owner
    {
        VSmartPtr<CMover> owner;
        std::map<int32_t, Attachment> attachments;
    };
    template <class Attachment> using Table = std::map<CMover*, std::unique_ptr<Owner<Attachment>>>;

    template <class Attachment>
    static Attachment* Find(const Table<Attachment>& table, CMover* owner, int32_t id);
    template <class Attachment> static void Detach(Table<Attachment>& table, CMover* owner, int32_t id);
    template <class Attachment> static void DetachAll(Table<Attachment>& table, CMover* owner, bool dispose);
    template <class Attachment> static void DisposeAll(Table<Attachment>& table);
    template <class Attachment> static Owner<Attachment>& OwnerOf(Table<Attachment>& table, CMover* owner);

    void UpdateMeshes();
    void UpdateEffects();

    Table<MeshAttachment> m_meshes;
    Table<EffectAttachment> m_effects;
    int32_t m_nextHandle = 0x40000000;
};
