#include "GameClient/Camera/MaxCameraAnimationModifier.h"

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "Platform/Engine/VisTimer.h"

MaxCameraAnimationModifier::MaxCameraAnimationModifier(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera)
{
    m_iType = CAMERA_MODIFIER_ANIMATION;
    m_iPriority = CAMERA_MODIFIER_ANIMATION;
}

void MaxCameraAnimationModifier::Play(const Animation& animation)
{
    m_animation = animation;
    m_startTime = Vision::GetTimer()->GetTime();
    SetActive(true);
    m_pCamera->m_iCameraMode = CAMERA_MODE_ANIMATION;
}

void MaxCameraAnimationModifier::Stop()
{
    SetActive(false);
    if (m_pCamera->m_iCameraMode == CAMERA_MODE_ANIMATION) m_pCamera->m_iCameraMode = CAMERA_MODE_FOLLOW;
}

void MaxCameraAnimationModifier::Update(float)
{
    if (!IsPlaying()) Stop();
}

bool MaxCameraAnimationModifier::IsPlaying() const
{
    if (!IsActive()) return false;
    const float total = m_animation.followUp.empty() ? m_length : 2.0f * m_length;
    return Vision::GetTimer()->GetTime() - m_startTime < total;
}

const std::string& MaxCameraAnimationModifier::GetCurrentFile() const
{
    const bool secondPart = !m_animation.followUp.empty() && Vision::GetTimer()->GetTime() - m_startTime >= m_length;
    return secondPart ? m_animation.followUp : m_animation.file;
}

bool CLogicCamera_cl::PlayCameraAnimation(const char* file, const hkvVec3& anchor, float yaw, float speed, float offset,
                                          const char* followUp, int32_t mode)
{
    auto* animation = GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    if (!animation || !file || !*file) return false;
    animation->Play({file, anchor, yaw, speed, offset, followUp ? followUp : "", mode});
    Deactivate({CAMERA_MODIFIER_LOOKAT_INPUT, CAMERA_MODIFIER_STATIC_POS, CAMERA_MODIFIER_FILMING,
                CAMERA_MODIFIER_RIDING, CAMERA_MODIFIER_BATCH});
    return true;
}

bool IsCameraAnimationPlaying()
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    auto* animation = camera ? camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION) : nullptr;
    return animation && animation->IsPlaying();
}
