#pragma once
// A placed scene object: a model entity of kind 0 or an instantiated prefab of kind 2, optionally with a fixed
// rigid body, moved, turned, shown, hidden and tinted as one thing. The room's furnishing layer keeps one per
// placed piece with its placement record; the previews use the visual alone.
#include "Platform/Engine/VRefCounter.h"
#include "Platform/Engine/hkvAlignedBBox.h"
#include "Platform/Engine/hkvVec3.h"
#include "Platform/Physics/vHavokRigidBody.h"

#include <cstdint>
#include <memory>
#include <string>

class CMoverEx;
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
    // The placement record to "no item" (serial -1, numbers 0, no furniture row, no body reference); the visual
    // is its owner's to release, and stays.
    void Reset();
    // Copies the placement record and the furniture row of another object; each object keeps its own visual and
    // body, so that two objects never own one visual.
    void CopyPlacementFrom(const CBatchObject& other);
    // Floor furniture (category 1) gets a fixed body: a mesh body from its collision mesh, or a box the size of
    // its model when that name is "0"; layer 21, group 2. Every other piece gets none.
    void CreateRigidBody();
    vHavokRigidBody* GetRigidBody() const { return m_rigidBody.GetPtr(); }
    void DropRigidBody() { m_rigidBody = nullptr; }

    VisBaseEntity_cl* GetEntity() const { return m_entity; }
    const VPrefabInstanceInfo* GetPrefabInstance() const { return m_prefabInstance.get(); }
    // The model entity, else the first entity of the prefab, else null.
    VisBaseEntity_cl* GetMainEntity() const;

    hkvVec3 GetPosition() const;
    void SetPosition(const hkvVec3& position);
    // (yaw, pitch, roll) in degrees.
    hkvVec3 GetOrientation() const;
    void SetOrientation(float yaw, float pitch, float roll);
    void SetOrientationAngles(float yaw, float pitch, float roll) { SetOrientation(yaw, pitch, roll); }
    // Turns the piece to the room face it stands on (0 the floor, 1 to 4 the walls) by the room's yaw and its own
    // quarter turns; nothing without a visual or a furniture row, or for a piece that is neither floor nor wall.
    void AlignToFace(int32_t face, float roomYaw);
    // Shows or hides every part: entities, static meshes, mirrors and planar water, particle effects.
    void SetVisible(bool visible);
    // Whether the planar water of the prefab asks for the scene's depth texture.
    void SetRequiresDepthTexture(bool required);
    // Red and see-through while its place is refused; off puts the colour back (the alpha stays). Of a prefab,
    // the planar water before the first alpha-drawn entity and that entity follow.
    void SetPreviewTint(bool on);
    // The box of the model entity, else of the prefab's first entity; invalid without one.
    hkvAlignedBBox GetBoundingBox() const;
    // The largest box height among the object's entities; 0 without one.
    float GetHeight() const;
    // The largest bounding-box diagonal among the object's entities; 0 when it has none.
    float GetLargestDiagonal() const;
    // The longest edge among the bounding boxes of the object's entities; 0 when it has none.
    float GetLargestEdge() const;
    // Whether the entity is this object's model entity or one of the alpha-drawn static entities of its prefab.
    bool OwnsEntity(const VisBaseEntity_cl* entity) const;

    // A character using the piece hangs at a bone of it (by its engine id); one at a time.
    void AttachEntity(const VisBaseEntity_cl* entity, const std::string& bone);
    void DetachEntity(const VisBaseEntity_cl* entity);
    // Puts the mover at the bone of the main entity's skeleton, turned at once to the bone's yaw; nothing
    // without the entity, its skeleton or the bone.
    void AttachMoverToBone(CMoverEx& mover, const std::string& bone) const;
    uint64_t GetAttachedEntityId() const { return m_attachedEntityId; }
    const std::string& GetAttachBone() const { return m_attachBone; }

    // The placement record the room placement layer keeps; the previews leave it alone.
    static constexpr int64_t kNoSerial = -1;
    int64_t m_serial = kNoSerial;
    uint32_t m_itemId = 0;
    uint32_t m_cellId = 0;
    int32_t m_rotation = 0;
    // The footprint in cells, from the furniture row.
    int32_t m_width = 0;
    int32_t m_depth = 0;
    // 1 once the piece went to another cell or rotation after it was placed.
    uint8_t m_moved = 0;
    // How far the model may be pushed toward a wall it touches: the free space to the footprint's edge.
    float m_offsetX = 0.0f;
    float m_offsetY = 0.0f;
    // A row of the process-wide tables, which outlive every placed object; null without one.
    const tb_Myroom_Furniture* m_furniture = nullptr;

private:
    template <class Visit> void ForEachEntity(Visit visit) const;

    VisBaseEntity_cl* m_entity = nullptr;
    std::unique_ptr<VPrefabInstanceInfo> m_prefabInstance;
    VSmartPtr<vHavokRigidBody> m_rigidBody;
    uint64_t m_attachedEntityId = 0;
    std::string m_attachBone;
};
