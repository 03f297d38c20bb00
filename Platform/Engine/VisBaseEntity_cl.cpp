/*
 * Holds the parts of an entity that reach beyond its own fields: its model, its boxes in world
 * space, its removal from the game and its material textures. Boxes are worked out from the
 * current position at each call, so nothing needs refreshing after a move.
 */
#include "Platform/Engine/VisBaseEntity_cl.h"

#include "Platform/Engine/VActionManager.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

V_IMPLEMENT_DYNCREATE(VisBaseEntity_cl, VisObject3D_cl, &Vision::GetEngineModule())

VisBaseEntity_cl::VisBaseEntity_cl() = default;

VisBaseEntity_cl::~VisBaseEntity_cl()
{
    vHavokPhysicsModule::GetInstance().RemoveEntityCollider(this);
}

bool VisBaseEntity_cl::SetMesh(const char* modelFile)
{
    VisPlacementChanges::Note();
    // A failed load also replaces the former model, so the change is noted in either case.
    m_mesh = VDynamicMesh::LoadDynamicMesh(modelFile);
    return HasMesh();
}

hkvAlignedBBox VisBaseEntity_cl::GetCurrentVisBoundingBox() const
{
    if (!m_mesh || !m_mesh->GetBoundingBox().isValid()) return {};
    const hkvAlignedBBox& box = m_mesh->GetBoundingBox();
    const hkvVec3& p = GetPosition();
    // Scaling works per axis about the object's origin, before the move: a minimum x of -1, scaled
    // by 2 at position 10, gives 8.
    return hkvAlignedBBox(
        p + hkvVec3(box.m_vMin.x * m_scaling.x, box.m_vMin.y * m_scaling.y, box.m_vMin.z * m_scaling.z),
        p + hkvVec3(box.m_vMax.x * m_scaling.x, box.m_vMax.y * m_scaling.y, box.m_vMax.z * m_scaling.z));
}

hkvAlignedBBox VisBaseEntity_cl::GetTraceBoundingBox() const
{
    if (!m_customTraceBox.isValid()) return GetCurrentVisBoundingBox();
    const hkvVec3& p = GetPosition();
    return hkvAlignedBBox(p + m_customTraceBox.m_vMin, p + m_customTraceBox.m_vMax);
}

void VisBaseEntity_cl::Remove()
{
    Vision::Game.RemoveEntity(this);
}

void VisBaseEntity_cl::DisposeObject()
{
    // Set before the removal, which may give up the last reference; the entity must not be touched
    // after that call.
    SetObjectFlag(kDisposedFlag);
    Vision::Game.RemoveEntity(this);
}

void VisBaseEntity_cl::SetMaterialTexture(const std::string& material, int32_t slot, const std::string& texture)
{
    if (slot == 0 || slot == 1) m_materialTextures[material][static_cast<size_t>(slot)] = texture;
}

const std::string& VisBaseEntity_cl::GetMaterialTexture(const std::string& material, int32_t slot) const
{
    static const std::string kNone;
    const auto found = m_materialTextures.find(material);
    if (found == m_materialTextures.end() || (slot != 0 && slot != 1)) return kNone;
    return found->second[static_cast<size_t>(slot)];
}
