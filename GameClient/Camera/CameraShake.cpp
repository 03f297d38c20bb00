/*
 * Adds a sign-flipping offset to the camera's eye and target while a timer runs, and switches
 * itself off once the timer has reached its end.
 */
#include "GameClient/Camera/CameraShake.h"

#include "GameClient/Camera/CLogicCamera_cl.h"

CameraShake::CameraShake(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera)
{
    m_iType = CAMERA_MODIFIER_SHAKE;
    m_iPriority = CAMERA_MODIFIER_SHAKE;
}

void CameraShake::Init()
{
    m_Timer.SetUserStringW({});
}

void CameraShake::DeInit()
{
    m_Timer.SetUserStringW({});
}

void CameraShake::Start(float duration)
{
    m_Timer.SetEnable(false);
    SetActive(true);
    m_fDuration = duration;
    m_Timer.SetTimer(duration, true);
}

void CameraShake::Update(float dt)
{
    m_Timer.Update(dt);
    if (!IsShaking())
    {
        // A timer still enabled here has run out, so this branch runs once per shake.
        if (m_bActive && m_Timer.IsEnabled())
        {
            SetActive(false);
            m_Timer.SetEnable(false);
        }
        return;
    }
    // The timer counts up: the periods passed since the start decide the sign, positive first.
    const auto periods = static_cast<int32_t>(m_Timer.GetTimer() / m_fPeriod);
    // With a period of 1/30 s, 0.02 s gives 0 periods and a positive sign, 0.05 s gives 1 and a
    // negative one.
    const float s = periods % 2 == 0 ? m_fAmplitude : -m_fAmplitude;
    const hkvVec3 offset = m_iAxis == kAxisX ? hkvVec3(s, 0.0f, 0.0f)
                           : m_iAxis == kAxisZ ? hkvVec3(0.0f, 0.0f, s)
                                               : hkvVec3(s, s, s);
    // Eye and target get the same offset, so the view direction does not change.
    m_vShakenEye = m_pCamera->m_vEyePos + offset;
    m_vShakenTarget = m_pCamera->m_vTargetPos + offset;
    m_pCamera->m_vEyePos = m_vShakenEye;
    m_pCamera->m_vTargetPos = m_vShakenTarget;
}
