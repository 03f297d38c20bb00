// Small services of a character that action triggers and the aiming code use: animated meshes on its bones, and answers
// read from one field or another part (the hold of a character-camera lock is the action triggers' own).
#include "GameClient/GameObject/Character/CMoverEx.h"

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
