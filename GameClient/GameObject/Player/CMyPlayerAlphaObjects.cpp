// The objects that fade out while they stand near the local player, so that the camera sees the player
// through them. They are kept by their engine ids: an object destroyed while listed is simply gone.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/hkvAlignedBBox.h"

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
void CMyPlayer::AddAlphaObject(const VisBaseEntity_cl* entity)
{
    if (entity) m_alphaObjects.Add(entity->GetUniqueID());
}

void CMyPlayer::RemoveAlphaObject(const VisBaseEntity_cl* entity)
{
    if (entity) m_alphaObjects.Remove(entity->GetUniqueID());
}

// The opacity last given to the entity; 1 for one not listed.
float CMyPlayer::GetAlphaObjectFade(const VisBaseEntity_cl* entity) const
{
    return entity ? m_alphaObjects.GetFade(entity->GetUniqueID()) : LocalPlayerAlphaObjects::kOpaque;
}

// Near ones turn see-through (almost invisible while the camera is inside one); far ones keep their look
// until a frame comes in which none is near, and then every one is opaque again.
void CMyPlayer::UpdateAlphaObjects()
{
    if (m_alphaObjects.IsEmpty()) return;
    const hkvVec3 player = GetPosition();
    const hkvVec3 camera = MainCameraPosition();
    bool anyFaded = false;
    for (LocalPlayerAlphaObjects::Entry& object : m_alphaObjects.Entries())
    {
        VisBaseEntity_cl* entity = FindEntity(object.entityId);
        if (!entity || !entity->GetMesh()) continue;
        if ((entity->GetPosition() - player).getLengthSquared() < kNearAlphaDistanceSquared)
        {
            object.fade = entity->GetCurrentVisBoundingBox().contains(camera) ? kCameraInsideAlpha : kNearAlpha;
            CharacterFade::ApplyMeshTransparency(entity->GetMesh(), object.fade);
            anyFaded = true;
        }
        else
            object.fade = LocalPlayerAlphaObjects::kOpaque;
    }
    if (anyFaded) return;
    for (const LocalPlayerAlphaObjects::Entry& object : m_alphaObjects.Entries())
        if (VisBaseEntity_cl* entity = FindEntity(object.entityId); entity && entity->GetMesh())
            CharacterFade::ApplyMeshTransparency(entity->GetMesh(), LocalPlayerAlphaObjects::kOpaque);
}

// The player's transparency (clamped to [0, 1]) on its model, equipment and shadows; an invisible player
// keeps the transparency its invisibility gave it.
void CMyPlayer::SetTransparency(float alpha)
{
    if (!IsStatus(OBJ_STATUS_INVISIBLE)) Fade().ApplyAlpha(*this, alpha);
}
