// The list of objects that fade near the local player: one entry an entity, found and removed by its id.
// The objects that fade out while they stand near the local player, so that the camera sees the player
// through them. They are kept by their engine ids: an object destroyed while listed is simply gone.
#include "GameClient/GameObject/Player/LocalPlayerAlphaObjects.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvAlignedBBox.h"

#include <algorithm>

void LocalPlayerAlphaObjects::Add(uint64_t entityId)
{
    const auto listed = [entityId](const Entry& entry) { return entry.entityId == entityId; };
    if (std::none_of(m_entries.begin(), m_entries.end(), listed)) m_entries.push_back({entityId, kOpaque});
}

void LocalPlayerAlphaObjects::Remove(uint64_t entityId)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [entityId](const Entry& entry) { return entry.entityId == entityId; });
    if (found != m_entries.end()) m_entries.erase(found);
}

float LocalPlayerAlphaObjects::GetFade(uint64_t entityId) const
{
    for (const Entry& entry : m_entries)
        if (entry.entityId == entityId) return entry.fade;
    return kOpaque;
}

namespace
{
constexpr float kNearAlphaDistanceSquared = 1000.0f * 1000.0f;
constexpr float kCameraInsideAlpha = 0.01f;
constexpr float kNearAlpha = 0.3f;

VisBaseEntity_cl* FindEntity(uint64_t entityId)
{
    return dynamic_cast<VisBaseEntity_cl*>(VisTypedEngineObject_cl::FindByUniqueID(entityId));
}

hkvVec3 MainCameraPosition()
{
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* camera = context ? context->GetCamera() : nullptr;
    return camera ? camera->GetPosition() : hkvVec3();
}
} // namespace

// Entities that fade while near the player (by their engine ids: one that is gone is skipped).
void LocalPlayerAlphaObjects::AddAlphaObject(const VisBaseEntity_cl* entity)
{
    if (entity) Add(entity->GetUniqueID());
}

void LocalPlayerAlphaObjects::RemoveAlphaObject(const VisBaseEntity_cl* entity)
{
    if (entity) Remove(entity->GetUniqueID());
}

// The opacity last given to the entity; 1 for one not listed.
float LocalPlayerAlphaObjects::GetAlphaObjectFade(const VisBaseEntity_cl* entity) const
{
    return entity ? GetFade(entity->GetUniqueID()) : LocalPlayerAlphaObjects::kOpaque;
}

// Near ones turn see-through (almost invisible while the camera is inside one); far ones keep their look
// until a frame comes in which none is near, and then every one is opaque again.
void LocalPlayerAlphaObjects::UpdateAlphaObjects()
{
    if (IsEmpty()) return;
    const hkvVec3 position = m_owner.GetPosition();
    const hkvVec3 camera = MainCameraPosition();
    bool anyFaded = false;
    for (LocalPlayerAlphaObjects::Entry& object : Entries())
    {
        VisBaseEntity_cl* entity = FindEntity(object.entityId);
        if (!entity || !entity->GetMesh()) continue;
        if ((entity->GetPosition() - position).getLengthSquared() < kNearAlphaDistanceSquared)
        {
            object.fade = entity->GetCurrentVisBoundingBox().contains(camera) ? kCameraInsideAlpha : kNearAlpha;
            CharacterFade::ApplyMeshTransparency(entity->GetMesh(), object.fade);
            anyFaded = true;
        }
        else
            object.fade = LocalPlayerAlphaObjects::kOpaque;
    }
    if (anyFaded) return;
    for (const LocalPlayerAlphaObjects::Entry& object : Entries())
        if (VisBaseEntity_cl* entity = FindEntity(object.entityId); entity && entity->GetMesh())
            CharacterFade::ApplyMeshTransparency(entity->GetMesh(), LocalPlayerAlphaObjects::kOpaque);
}
