#include "GameClient/Manager/CBatchObject.h"

#include "GameClient/GameObject/EntityVisibility.h"
#include "Platform/Engine/VAlphaStaticEntity_cl.h"
#include "Platform/Engine/VPrefab.h"
#include "Platform/Engine/VString.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisGame_cl.h"

#include <algorithm>

CBatchObject::CBatchObject() = default;

CBatchObject::~CBatchObject()
{
    Release();
}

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
    if (!prefab) return;
    m_prefabInstance = std::make_unique<VPrefabInstanceInfo>();
    m_prefabInstance->m_bOutputInstances = true;
    prefab->Instantiate(*m_prefabInstance);
}

void CBatchObject::Release()
{
    ForEachEntity([](VisBaseEntity_cl& entity) { Vision::Game.RemoveEntity(&entity); });
    m_entity = nullptr;
    m_prefabInstance.reset();
}

template <class Visit> void CBatchObject::ForEachEntity(Visit visit) const
{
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
    if (m_prefabInstance) m_prefabInstance->m_vInstancePos = position;
    ForEachEntity([&position](VisBaseEntity_cl& entity) { entity.SetPosition(position); });
}

hkvVec3 CBatchObject::GetOrientation() const
{
    if (m_prefabInstance) return m_prefabInstance->m_vInstanceEuler;
    return m_entity ? m_entity->GetOrientation() : hkvVec3();
}

void CBatchObject::SetOrientation(float yaw, float pitch, float roll)
{
    if (m_prefabInstance) m_prefabInstance->m_vInstanceEuler.set(yaw, pitch, roll);
    ForEachEntity([&](VisBaseEntity_cl& entity) { entity.SetOrientation(yaw, pitch, roll); });
}

void CBatchObject::SetVisible(bool visible)
{
    const uint32_t mask = visible ? EntityVisibility::kAllContexts : 0u;
    ForEachEntity([mask](VisBaseEntity_cl& entity) { entity.SetVisibleBitmask(mask); });
}

float CBatchObject::GetLargestDiagonal() const
{
    float largest = 0.0f;
    ForEachEntity(
        [&largest](VisBaseEntity_cl& entity)
        {
            const hkvAlignedBBox box = entity.GetCurrentVisBoundingBox();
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
            largest = std::max({largest, sizes.x, sizes.y, sizes.z});
        });
    return largest;
}

bool CBatchObject::OwnsEntity(const VisBaseEntity_cl* entity) const
{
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
    m_attachedEntityId = entity->GetUniqueID();
    m_attachBone = bone;
}

void CBatchObject::DetachEntity(const VisBaseEntity_cl* entity)
{
    if (!entity || entity->GetUniqueID() != m_attachedEntityId) return;
    m_attachedEntityId = 0;
    m_attachBone.clear();
}
