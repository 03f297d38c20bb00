#pragma once
// A placed object (least form: what the previews use): a model entity of kind 0 or an instantiated prefab of
// kind 2, with its position, orientation, visibility and size.
#include "Platform/Engine/hkvVec3.h"

#include <cstdint>
#include <memory>
#include <string>

class VisBaseEntity_cl;
struct VPrefabInstanceInfo;
struct tb_Myroom_Furniture;

class CBatchObject
{
public:
    CBatchObject();
    ~CBatchObject();
    CBatchObject(const CBatchObject&) = delete;
    CBatchObject& operator=(const CBatchObject&) = delete;

    // Kind 0: a "VAlphaStaticEntity_cl" with the model "<name>.model"; kind 2: the prefab "<name>.vprefab";
    // other kinds make nothing here. Nothing without a name.
    void Create(int32_t kind, const char* name);
    void Release();
    bool HasVisual() const { return m_entity || m_prefabInstance; }

    VisBaseEntity_cl* GetEntity() const { return m_entity; }
    const VPrefabInstanceInfo* GetPrefabInstance() const { return m_prefabInstance.get(); }
    // The model entity, else the first entity of the prefab, else null.
    VisBaseEntity_cl* GetMainEntity() const;

    hkvVec3 GetPosition() const;
    void SetPosition(const hkvVec3& position);
    // (yaw, pitch, roll) in degrees.
    hkvVec3 GetOrientation() const;
    void SetOrientation(float yaw, float pitch, float roll);
    void SetVisible(bool visible);
    // The largest bounding-box diagonal among the object's entities; 0 when it has none.
    float GetLargestDiagonal() const;
    // The longest edge among the bounding boxes of the object's entities; 0 when it has none.
    float GetLargestEdge() const;
    // Whether the entity is this object's model entity or one of the alpha-drawn static entities of its prefab.
    bool OwnsEntity(const VisBaseEntity_cl* entity) const;

    // A character using the piece hangs at a bone of it (by its engine id); one at a time.
    void AttachEntity(const VisBaseEntity_cl* entity, const std::string& bone);
    void DetachEntity(const VisBaseEntity_cl* entity);
    uint64_t GetAttachedEntityId() const { return m_attachedEntityId; }
    const std::string& GetAttachBone() const { return m_attachBone; }

    // The placement record the room placement layer keeps; the previews leave it alone.
    static constexpr int64_t kNoSerial = -1;
    int64_t m_serial = kNoSerial;
    uint32_t m_itemId = 0;
    uint32_t m_cellId = 0;
    int32_t m_rotation = 0;
    // A row of the process-wide tables, which outlive every placed object; null without one.
    const tb_Myroom_Furniture* m_furniture = nullptr;

private:
    template <class Visit> void ForEachEntity(Visit visit) const;

    VisBaseEntity_cl* m_entity = nullptr;
    std::unique_ptr<VPrefabInstanceInfo> m_prefabInstance;
    uint64_t m_attachedEntityId = 0;
    std::string m_attachBone;
};
