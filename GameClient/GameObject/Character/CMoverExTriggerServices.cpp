// Small services of a character that action triggers and the aiming code use: the field-of-view change of the
// camera for this character, animated meshes on its bones, and answers read from one field or another part (the hold of
// a character-camera lock is the action triggers' own).
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/MeshAttachmentManager.h"
#include "GameClient/System/ProcessObjects.h"
#include "Platform/Engine/VisAnimConfig_cl.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/GamePlugin/FlareHole_cl.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
constexpr uint8_t kGroundTargetAction = 4;
} // namespace

// A change of the field of view by `change` over `time`, or (change 0) back to the default; a character whose
// change is in force makes no second one, and none starts while one runs.
void CMoverEx::ApplyCameraFov(float change, float time)
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* look = camera ? camera->GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT) : nullptr;
    if (!look || look->m_fFovTime > 0.0f) return;
    if (change != 0.0f)
    {
        if (!m_display.StartZoom()) return;
        look->StartFovTransition(look->m_fDefaultFov + change, time);
        return;
    }
    if (m_display.EndZoom()) look->RestoreFov();
}

float CMoverEx::GetBlockingCollision() const
{
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? objects->GetBlockingCollision(*this) : 0.0f;
}

bool CMoverEx::IsGroundTargetAction() const
{
    return CurrentAction().GetCurAction() &&
           m_divergence.GetActionType(CurrentAction().GetCurAction()) == kGroundTargetAction;
}

// An animated mesh on one of the character's bones under the id; an id it already has keeps its entity, whose
// animation starts again, and takes the new place. True when a new attachment was made.
bool CMoverEx::CreateAttachmentEntity(int32_t id, const hkvVec3& offset, const hkvVec3& rotation, const hkvVec3& scale,
                                      const char* bone, const char* meshFile, const char* animationFile)
{
    MeshAttachmentManager& attachments = MeshAttachmentManager::GetInstance();
    const uint32_t flags = GetCurrentSequenceFlags();
    VisBaseEntity_cl* entity = attachments.GetAttachedMesh(this, id);
    if (!entity)
    {
        entity = Vision::Game.CreateEntity("VisBaseEntity_cl", offset);
        if (!entity) return false;
        entity->SetMesh(meshFile);
        entity->SetScaling(scale);
        VGamePlugInSceneManager::GetInstance().AddFakeHDREntity(entity);
        entity->SetCastShadows(GetCastShadows());
        if (g_Process.IsCutScenePlaying()) entity->SetVisibleBitmask(0);
    }
    VisAnimConfig_cl::StartSkeletalAnimation(entity, animationFile, flags, 1.0f);
    return attachments.AttachMesh(this, id, offset, rotation, bone ? bone : "", entity);
}
