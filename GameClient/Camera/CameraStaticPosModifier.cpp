/*
 * Copies the stored eye and target into the camera while active.
 */
#include "GameClient/Camera/CameraStaticPosModifier.h"

#include "GameClient/Camera/CLogicCamera_cl.h"

void CameraStaticPosModifier::Update(float)
{
    if (!m_bActive) return;
    m_pCamera->m_vEyePos = m_vStaticEye;
    m_pCamera->m_vTargetPos = m_vStaticTarget;
}
