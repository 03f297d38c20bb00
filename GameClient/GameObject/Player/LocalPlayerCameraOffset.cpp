// The camera offsets of the player's own action data: an animation moves the follow and the riding camera by a
// distance and a height for its duration, and when that has passed the camera runs back as the entry asked.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/Action/ActionTriggerKinds.h"
#include "GameClient/Camera/CLogicCamera_cl.h"
#include "Platform/GamePlugin/tagACTION_BUFFER.h"

void CMyPlayer::StartCameraOffset(const tagACTION_BUFFER& entry)
{
    const auto* trigger = static_cast<const CameraZoomTrigger*>(entry.pTrigger);
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    if (!trigger || !camera) return;
    const float duration = trigger->m_fEnd - trigger->m_fStart;
    camera->ChangeCameraDistance(-trigger->m_fValue[0], trigger->m_fValue[1], duration);
    m_cameraOffsetTime = duration;
    m_cameraOffsetKind = trigger->m_aValue[0];
}

void CMyPlayer::EndCameraOffset()
{
    if (CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera()) camera->RestoreCameraDistance(m_cameraOffsetKind);
}
