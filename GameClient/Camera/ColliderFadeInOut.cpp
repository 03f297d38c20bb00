#include "GameClient/Camera/ColliderFadeInOut.h"

ColliderFadeInOut::ColliderFadeInOut(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera)
{
    m_iType = CAMERA_MODIFIER_COLLIDER_FADE;
    m_iPriority = CAMERA_MODIFIER_COLLIDER_FADE;
}

void ColliderFadeInOut::Update(float)
{
    m_bStarted = true;
}
