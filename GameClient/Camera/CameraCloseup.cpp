/*
 * Drives the eye along m_vDirection from the logic camera's target while m_Timer runs, and
 * switches itself off when the timer expires.
 */
#include "GameClient/Camera/CameraCloseup.h"

#include <cmath>

#include "GameClient/Camera/CLogicCamera_cl.h"

CameraCloseup::CameraCloseup(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera)
{
    m_iType = CAMERA_MODIFIER_CLOSEUP;
    m_iPriority = CAMERA_MODIFIER_CLOSEUP;
}

void CameraCloseup::Init()
{
    m_Timer.SetUserStringW({});
    m_vDirection.setZero();
}

void CameraCloseup::DeInit()
{
    m_Timer.SetUserStringW({});
}

void CameraCloseup::Update(float dt)
{
    const int32_t expired = m_Timer.Update(dt);
    const bool running = m_Timer.IsEnabled() && expired == 0;
    if (!running)
    {
        // A disabled timer means nothing to do; an enabled one that gets here has just expired,
        // and the eye stays where the last frame put it.
        if (!m_Timer.IsEnabled()) return;
        SetActive(false);
        m_Timer.SetEnable(false);
        if (m_iCloseupMode == kMovingOut) m_iCloseupMode = kIdle;
        return;
    }
    // The fifth power keeps the curve flat at low ratios: 0.5 gives about 0.03. With a distance of
    // 200, moving in spans 200 to 300 and moving out 100 to 300.
    const float ease = std::pow(m_Timer.GetTimer() / m_Timer.GetMaxTimer(), 5.0f);
    float k = 0.0f;
    if (m_iCloseupMode == kMovingIn) k = m_fDistance + m_fDistance * 0.5f * ease;
    if (m_iCloseupMode == kMovingOut) k = m_fDistance * 0.5f + m_fDistance * ease;
    m_vTargetPos = m_pCamera->m_vTargetPos;
    m_vEyePos = m_vTargetPos + m_vDirection * k;
    m_pCamera->m_vEyePos = m_vEyePos;
    m_pCamera->m_vTargetPos = m_vTargetPos;
}
