/*
 * Builds a scene object from a single model entity or a prefab's list of parts and makes both
 * behave as one thing. Create fills one of the two, and the other methods reach the parts through
 * ForEachEntity or by walking the prefab's instance list and testing types. Position and
 * orientation are written to the parts and to the rigid body, so the body follows the visual once
 * CreateRigidBody has made it. That call needs the furniture row and the visual to be in place
 * first. The placement record is separate from the visual: Reset and CopyPlacementFrom leave the
 * visual alone, and Release leaves the record alone.
 */
#include "GameClient/Manager/CBatchObject.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/Manager/FurnitureCategory.h"
#include "GameClient/Table/TableRecords.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VAlphaStaticEntity_cl.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisMirror_cl.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMathConstants.h"

#include "Platform/OS/TextConvert.h"

#include <algorithm>

namespace
{
constexpr int32_t kFixedMotion = 5;
constexpr int32_t kFixedQuality = 0;
constexpr uint8_t kFurnitureLayer = 21;
constexpr uint8_t kFurnitureGroup = 2;
constexpr float kTintAlpha = 0.5f;
const hkvVec3 kRefusedTint(0.7f, 0.0f, 0.0f);

float WrapFaceYaw(float yaw)
{
    // Takes off one turn at most: 450 becomes 90, while exactly 360 and negative yaws pass
    // unchanged. That is enough for AlignToFace, whose sums reach 450 at a room yaw of 0 with
    // quarter turns 0 to 3.
    return yaw > 360.0f ? yaw - 360.0f : yaw;
}

constexpr int32_t kTintedWaterMode = 2;
constexpr float kIdentityTolerance = 1e-5f;

template <class T> T* As(VisTypedEngineObject_cl* object)
{
    // Dereferences the object, so callers pass list entries that are not null; another type gives
    // null instead of a bad cast.
    return object->IsOfType(T::GetClassTypeId()) ? static_cast<T*>(object) : nullptr;
}

// False for a water without a mesh, which ends the tint.
bool TintWater(VisPlanarWater_cl& water, bool on)
{
    if (!water.HasMesh()) return false;
    for (VisPlanarWater_cl::Surface& surface : water.GetSurfaces())
    {
        surface.reflective = !on;
        if (!on) continue;
        surface.mode = kTintedWaterMode;
        surface.effect.clear();
    }
    return true;
}

void Tint(VAlphaStaticEntity_cl& entity, bool on)
{
    if (on) entity.SetAlpha(kTintAlpha);
    entity.SetAdditivecolor(on ? kRefusedTint : hkvVec3());
    entity.SetActive_TempItem(on);
}
} // namespace

CBatchObject::CBatchObject() = default;

CBatchObject::~CBatchObject()
{
    // Needed because the entities belong to the game: letting the pointers go would leave the
    // model standing in the scene.
    Release();
}

// Does not release an earlier visual, so a reused object needs Release first; otherwise the
// pointer to the old entity is overwritten and nothing here can remove it.
void CBatchObject::Create(int32_t kind, const char* name)
{
    if (!name || !*name) return;
    if (kind == 0)
    {
        m_entity =
            Vision::Game.CreateEntity("VAlphaStaticEntity_cl", hkvVec3(), VString().Format("%s.model", name).AsChar());
        return;
    }
    if (kind != 2) return;
    VPrefab* prefab = VPrefabManager::GlobalManager().LoadPrefab(VString().Format("%s.vprefab", name).AsChar());
    // Returns before the instance is made, so HasVisual stays false for a prefab that does not
    // load.
    if (!prefab) return;
    m_prefabInstance = std::make_unique<VPrefabInstanceInfo>();
    // Asks for the created objects to be listed in m_Instances. Moving, showing, tinting and
    // releasing a prefab all walk that list.
    m_prefabInstance->m_bOutputInstances = true;
    prefab->Instantiate(*m_prefabInstance);
    for (VisTypedEngineObject_cl* object : m_prefabInstance->m_Instances)
    {
        if (object->IsOfType(VAlphaStaticEntity_cl::GetClassTypeId()))
            static_cast<VAlphaStaticEntity_cl*>(object)->SetFrom(*m_prefabInstance);
    }
}

// The attached entity's id and its bone are also left as they are.
void CBatchObject::Reset()
{
    m_serial = kNoSerial;
    m_itemId = 0;
    m_cellId = 0;
    m_rotation = 0;
    m_width = 0;
    m_depth = 0;
    m_moved = 0;
    m_offsetX = 0.0f;
    m_offsetY = 0.0f;
    m_furniture = nullptr;
    m_rigidBody = nullptr;
}

void CBatchObject::CopyPlacementFrom(const CBatchObject& other)
{
    m_serial = other.m_serial;
    m_itemId = other.m_itemId;
    m_cellId = other.m_cellId;
    m_rotation = other.m_rotation;
    m_width = other.m_width;
    m_depth = other.m_depth;
    m_moved = other.m_moved;
    m_offsetX = other.m_offsetX;
    m_offsetY = other.m_offsetY;
    m_furniture = other.m_furniture;
}

void CBatchObject::CreateRigidBody()
{
    if (!m_furniture || m_furniture->category != FurnitureCategory::kFloorFurniture) return;
    m_rigidBody = new vHavokRigidBody;
    vHavokRigidBody::InitTemplate init;
    init.motionType = kFixedMotion;
    init.qualityType = kFixedQuality;
    init.allowedPenetrationDepth = 0.0f;
    VisBaseEntity_cl* main = GetMainEntity();
    if (!main) return;
    const std::u16string& meshName = m_furniture->collisionMesh;
    if (meshName != u"0")
    {
        const std::string file = OS::Utf16ToUtf8(meshName) + ".vmesh";
        // A mesh that does not load leaves the body without a shape.
        // The body keeps the mesh's shape, not the mesh.
        if (const VSmartPtr<VDynamicMesh> mesh(VDynamicMesh::LoadDynamicMesh(file.c_str())); mesh)
            m_rigidBody->InitMeshRb(mesh.GetPtr(), init.scale, init);
    }
    else
    {
        // An entity without a mesh, or with an invalid box, falls back to a default vector,
        // because the sizes of an invalid box mean nothing.
        const hkvAlignedBBox box = main->GetMesh() ? main->GetMesh()->GetBoundingBox() : hkvAlignedBBox();
        m_rigidBody->InitBoxRb(box.isValid() ? box.getSizes() : hkvVec3(), init);
    }
    m_rigidBody->SetFriction(0.0f);
    m_rigidBody->SetLinearDamping(0.0f);
    m_rigidBody->SetCollisionInfo(kFurnitureLayer, kFurnitureGroup, 0, 0);
    // The body starts at the visual's present place; from then on SetPosition and SetOrientation
    // keep the two together.
    m_rigidBody->SetPosition(GetPosition());
    m_rigidBody->SetOrientation(GetOrientation());
    main->AddComponent(m_rigidBody.GetPtr());
}

void CBatchObject::Release()
{
    ForEachEntity([](VisBaseEntity_cl& entity) { Vision::Game.RemoveEntity(&entity); });
    if (m_prefabInstance)
    {
        // The list holds one reference of every object that is not an entity; entities belong to the game.
        for (VisTypedEngineObject_cl* object : m_prefabInstance->m_Instances)
        {
            if (object->IsOfType(VisBaseEntity_cl::GetClassTypeId())) continue;
            // Ended explicitly, since the reference given up next need not be the effect's last
            // one.
            if (VisParticleEffect_cl* effect = As<VisParticleEffect_cl>(object)) effect->SetFinished();
            object->Release();
        }
    }
    // With both cleared, HasVisual turns false and a second Release, such as the destructor's,
    // finds nothing to do. The rigid body is not dropped here; DropRigidBody or Reset does that.
    m_entity = nullptr;
    m_prefabInstance.reset();
}

template <class Visit> void CBatchObject::ForEachEntity(Visit visit) const
{
    // The model entity comes first, then the prefab's entities in list order; GetMainEntity relies
    // on this order for its choice.
    if (m_entity) visit(*m_entity);
    if (!m_prefabInstance) return;
    for (VisTypedEngineObject_cl* object : m_prefabInstance->m_Instances)
    {
        if (object->IsOfType(VisBaseEntity_cl::GetClassTypeId())) visit(*static_cast<VisBaseEntity_cl*>(object));
    }
}

VisBaseEntity_cl* CBatchObject::GetMainEntity() const
{
    VisBaseEntity_cl* first = nullptr;
    ForEachEntity(
        [&first](VisBaseEntity_cl& entity)
        {
            // The visit cannot stop early, so this test keeps later entities from replacing the
            // first.
            if (!first) first = &entity;
        });
    return first;
}

hkvVec3 CBatchObject::GetPosition() const
{
    if (m_prefabInstance) return m_prefabInstance->m_vInstancePos;
    return m_entity ? m_entity->GetPosition() : hkvVec3();
}

void CBatchObject::SetPosition(const hkvVec3& position)
{
    if (m_prefabInstance)
    {
        // Stored as well as applied, because GetPosition answers from the instance for a prefab.
        // Entities and static meshes all go to this same point, so offsets between them are not
        // kept.
        m_prefabInstance->m_vInstancePos = position;
        for (VisTypedEngineObject_cl* object : m_prefabInstance->m_Instances)
            if (auto* mesh = As<VisStaticMeshInstance_cl>(object)) mesh->SetTransform(mesh->GetRotation(), position);
    }
    ForEachEntity([&position](VisBaseEntity_cl& entity) { entity.SetPosition(position); });
    if (m_rigidBody) m_rigidBody->SetPosition(position);
}

hkvVec3 CBatchObject::GetOrientation() const
{
    if (m_prefabInstance) return m_prefabInstance->m_vInstanceEuler;
    return m_entity ? m_entity->GetOrientation() : hkvVec3();
}

void CBatchObject::SetOrientation(float yaw, float pitch, float roll)
{
    if (m_prefabInstance)
    {
        m_prefabInstance->m_vInstanceEuler.set(yaw, pitch, roll);
        // The converter takes radians in the order roll, pitch, yaw, the reverse of this method's
        // parameters: a yaw of 90 goes in last, as about 1.571.
        const hkvMat3 rotation = hkvEulerUtil::ConvertEulerToMat3_Rad(
            roll * hkvMath::kDegreesToRadians, pitch * hkvMath::kDegreesToRadians, yaw * hkvMath::kDegreesToRadians);
        for (VisTypedEngineObject_cl* object : m_prefabInstance->m_Instances)
            if (auto* mesh = As<VisStaticMeshInstance_cl>(object))
                mesh->SetTransform(rotation, mesh->GetTranslation(), kIdentityTolerance);
    }
    ForEachEntity([&](VisBaseEntity_cl& entity) { entity.SetOrientation(yaw, pitch, roll); });
    // Without a visual, GetOrientation returns a default vector, which would overwrite the body's
    // real orientation.
    if (m_rigidBody && HasVisual()) m_rigidBody->SetOrientation(GetOrientation());
}

void CBatchObject::AlignToFace(int32_t face, float roomYaw)
{
    if (!HasVisual() || !m_furniture) return;
    const uint32_t category = m_furniture->category;
    // The base yaw for both kinds of piece, turned against the room. Face 3 at a room yaw of 45
    // gives 135 + 270 = 405, wrapped to 45.
    float yaw = 180.0f - roomYaw;
    if (FurnitureCategory::IsWall(category))
    {
        if (face == 2) yaw += 180.0f;
        if (face == 3) yaw += 270.0f;
        if (face == 4) yaw += 90.0f;
        yaw = WrapFaceYaw(yaw);
        // A wall piece spends its quarter turns on pitch, since its yaw is fixed by the wall. A
        // floor piece spends them on yaw and ignores the face: rotation 3 at room yaw 0 gives 180
        // + 270 = 450, wrapped to 90.
        SetOrientation(yaw, static_cast<float>(m_rotation) * 90.0f, 0.0f);
    }
    else if (FurnitureCategory::IsFloor(category))
        SetOrientation(WrapFaceYaw(yaw + static_cast<float>(m_rotation) * 90.0f), 0.0f, 0.0f);
}

void CBatchObject::SetPreviewTint(bool on)
{
    if (m_entity && m_entity->IsOfType(VAlphaStaticEntity_cl::GetClassTypeId()))
        Tint(*static_cast<VAlphaStaticEntity_cl*>(m_entity), on);
    if (!m_prefabInstance) return;
    // List order decides what is tinted: for water, static mesh, alpha entity, water, the first
    // water and the entity change and the last water does not.
    for (VisTypedEngineObject_cl* object : m_prefabInstance->m_Instances)
    {
        if (auto* water = As<VisPlanarWater_cl>(object))
        {
            if (!TintWater(*water, on)) return;
            continue;
        }
        if (!object->IsOfType(VAlphaStaticEntity_cl::GetClassTypeId())) continue;
        Tint(*static_cast<VAlphaStaticEntity_cl*>(object), on);
        return;
    }
}

hkvAlignedBBox CBatchObject::GetBoundingBox() const
{
    const VisBaseEntity_cl* main = GetMainEntity();
    return main ? main->GetCurrentVisBoundingBox() : hkvAlignedBBox();
}

float CBatchObject::GetHeight() const
{
    float highest = 0.0f;
    ForEachEntity(
        [&highest](VisBaseEntity_cl& entity)
        {
            const hkvAlignedBBox box = entity.GetCurrentVisBoundingBox();
            // Heights are compared, not joined: parts spanning 0 to 100 and 100 to 150 give 100,
            // not 150. Invalid boxes are skipped because their corners hold no real extent.
            if (box.isValid()) highest = std::max(highest, box.m_vMax.z - box.m_vMin.z);
        });
    return highest;
}

void CBatchObject::SetVisible(bool visible)
{
    // Entities, mirrors and static meshes are hidden by an empty context mask; particle effects
    // take the plain flag instead.
    const uint32_t mask = visible ? EntityVisibility::kAllContexts : 0u;
    ForEachEntity([mask](VisBaseEntity_cl& entity) { entity.SetVisibleBitmask(mask); });
    if (!m_prefabInstance) return;
    for (VisTypedEngineObject_cl* object : m_prefabInstance->m_Instances)
    {
        if (auto* mirror = As<VisMirror_cl>(object)) mirror->SetVisibleBitmask(mask);
        if (auto* effect = As<VisParticleEffect_cl>(object)) effect->SetVisible(visible);
        if (auto* mesh = As<VisStaticMeshInstance_cl>(object)) mesh->SetVisibleBitmask(mask);
    }
}

void CBatchObject::SetRequiresDepthTexture(bool required)
{
    if (!m_prefabInstance) return;
    for (VisTypedEngineObject_cl* object : m_prefabInstance->m_Instances)
        if (auto* water = As<VisPlanarWater_cl>(object)) water->SetRequiresDepthTexture(required);
}

float CBatchObject::GetLargestDiagonal() const
{
    float largest = 0.0f;
    ForEachEntity(
        [&largest](VisBaseEntity_cl& entity)
        {
            const hkvAlignedBBox box = entity.GetCurrentVisBoundingBox();
            // Measured per entity, not over the whole object: a box of 3 by 4 by 12 counts as 13.
            if (box.isValid()) largest = std::max(largest, box.getSizes().getLength());
        });
    return largest;
}

float CBatchObject::GetLargestEdge() const
{
    float largest = 0.0f;
    ForEachEntity(
        [&largest](VisBaseEntity_cl& entity)
        {
            const hkvAlignedBBox box = entity.GetCurrentVisBoundingBox();
            if (!box.isValid()) return;
            const hkvVec3 sizes = box.getSizes();
            // The same 3 by 4 by 12 box counts as 12 here.
            largest = std::max({largest, sizes.x, sizes.y, sizes.z});
        });
    return largest;
}

bool CBatchObject::OwnsEntity(const VisBaseEntity_cl* entity) const
{
    // Without this test a null argument would equal the null m_entity of a prefab object and be
    // reported as owned.
    if (!entity) return false;
    if (m_entity == entity) return true;
    if (!m_prefabInstance) return false;
    return std::any_of(m_prefabInstance->m_Instances.begin(), m_prefabInstance->m_Instances.end(),
                       [entity](const VisTypedEngineObject_cl* object)
                       { return object == entity && object->IsOfType(VAlphaStaticEntity_cl::GetClassTypeId()); });
}

void CBatchObject::AttachEntity(const VisBaseEntity_cl* entity, const std::string& bone)
{
    if (!entity) return;
    // Keeps the id, not the pointer, so an entity that goes away leaves nothing dangling. A second
    // call replaces the first, and 0 stands for nobody.
    m_attachedEntityId = entity->GetUniqueID();
    m_attachBone = bone;
}

void CBatchObject::AttachMoverToBone(CMoverEx& mover, const std::string& bone) const
{
    const VisBaseEntity_cl* entity = GetMainEntity();
    const VDynamicMesh* mesh = entity ? entity->GetMesh() : nullptr;
    const VDynamicMesh::Bone* found = mesh && !bone.empty() ? mesh->FindBone(bone) : nullptr;
    if (!found) return;
    // The bone's position is relative to the entity, so it is turned and then shifted: a bone at
    // (10, 0, 50) on an entity at (100, 0, 0) turned by 180 degrees of yaw lands at (90, 0, 50).
    const hkvVec3 position = entity->GetPosition() + entity->GetRotationMatrix() * found->position;
    hkvQuat body;
    body.setFromMat3(entity->GetRotationMatrix());
    float roll = 0.0f;
    float pitch = 0.0f;
    float yaw = 0.0f;
    // The product applies the bone's rotation first, then the entity's. Of the three angles just
    // the yaw is used, so a tilted bone does not tilt the mover.
    hkvEulerUtil::ConvertMat3ToEuler_Rad((body * found->rotation).getAsMat3(), roll, pitch, yaw);
    constexpr float kRadToDeg = 57.295776f;
    mover.TurnToYaw(yaw * kRadToDeg, 1);
    mover.SetPosition_ForLua(position);
}

void CBatchObject::DetachEntity(const VisBaseEntity_cl* entity)
{
    // The id must match: if one character attached and a second replaced it, a late detach of the
    // first leaves the second in place.
    if (!entity || entity->GetUniqueID() != m_attachedEntityId) return;
    m_attachedEntityId = 0;
    m_attachBone.clear();
}
