// The camera offsets of the player's own action data: an animation moves the follow and the riding camera by a
// distance and a height for its duration, and when that has passed the camera runs back as the entry asked.
#include "GameClient/GameObject/Player/LocalPlayerCameraOffset.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

void LocalPlayerCameraOffset::StartCameraOffset(const tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const CameraZoomTrigger*>(entry.pTrigger);
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!trigger || !camera) return;
    const float duration = trigger->m_fEnd - trigger->m_fStart;
    camera->ChangeCameraDistance(-trigger->m_fValue[0], trigger->m_fValue[1], duration);
    m_cameraOffsetTime = duration;
    m_cameraOffsetKind = trigger->m_aValue[0];
}

void LocalPlayerCameraOffset::EndCameraOffset() const
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->RestoreCameraDistance(m_cameraOffsetKind);
}

// Counts the offset's time down by dt; true when it was running and has now run out (it is then 0).
bool LocalPlayerCameraOffset::RunDown(float dt)
{
    if (m_cameraOffsetTime <= 0.0f) return false;
    m_cameraOffsetTime -= dt;
    if (m_cameraOffsetTime > 0.0f) return false;
    m_cameraOffsetTime = 0.0f;
    return true;
}
