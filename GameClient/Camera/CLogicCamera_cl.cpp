#include "GameClient/Camera/CLogicCamera_cl.h"

#include <algorithm>
#include <cmath>

#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/CPlayer.h"
#include "GameClient/System/GeneralServices.h"
#include "GameClient/System/QuillmarshModule.h"
#include "GameClient/System/SceneEnvironment.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"

V_IMPLEMENT_DYNCREATE(CLogicCamera_cl, VisBaseEntity_cl, &GetQuillmarshModule())

namespace
{
VSmartPtr<CLogicCamera_cl> g_spMainCamera;
constexpr float kCrossHairTraceLength = 2500.0f;
constexpr float kDegreesPerRadian = 57.295776f;

// The aiming point of the screen sits the main camera's cross-hair offset above the centre.
bool MainCameraCrossHairOffset(float& offset)
{
    if (!g_spMainCamera) return false;
    offset = g_spMainCamera->m_fCrossHairOffset;
    return true;
}

CLogicCamera_cl* MakeMainCamera(CLogicCamera_cl* camera)
{
    g_spMainCamera = camera;
    SetScreenCenterOffsetQuery(&MainCameraCrossHairOffset);
    return camera;
}

// The unit ray from the main camera through a screen point; false while the view has no camera or size.
bool ScreenRay(float x, float y, hkvVec3& ray)
{
    if (!VisRenderContext_cl::GetMainRenderContext()->GetTraceDirFromScreenPos(x, y, ray, kCrossHairTraceLength))
        return false;
    ray.normalizeIfNotZero();
    return true;
}
} // namespace

CLogicCamera_cl::CLogicCamera_cl() = default;

CLogicCamera_cl::~CLogicCamera_cl() = default;

CLogicCamera_cl* CLogicCamera_cl::CreateMainCamera()
{
    VisBaseEntity_cl* entity = Vision::Game.CreateEntity("CLogicCamera_cl", hkvVec3());
    auto* camera = static_cast<CLogicCamera_cl*>(entity);
    if (!camera) return nullptr;
    MakeMainCamera(camera);
    camera->SetObjectKey(kEntityKey);
    return camera;
}

CLogicCamera_cl* CLogicCamera_cl::FindOrCreate()
{
    VisBaseEntity_cl* found = Vision::Game.SearchEntity(kEntityKey);
    if (!found || !found->IsOfType(CLogicCamera_cl::GetClassTypeId())) return CreateMainCamera();
    return MakeMainCamera(static_cast<CLogicCamera_cl*>(found));
}

CLogicCamera_cl* CLogicCamera_cl::GetMainCamera()
{
    return g_spMainCamera.GetPtr();
}

void CLogicCamera_cl::RemoveMainCamera()
{
    if (!g_spMainCamera) return;
    Vision::Game.RemoveEntity(g_spMainCamera.GetPtr());
    g_spMainCamera = nullptr;
}

void CLogicCamera_cl::ReleaseMainCamera()
{
    g_spMainCamera = nullptr;
}

void CLogicCamera_cl::InitFunction()
{
    VisBaseEntity_cl::InitFunction();
    const hkvVec3& orientation = GetOrientation();
    SetOrientation(orientation.x + 180.0f, orientation.y, orientation.z);
    CreateModifiers();
}

void CLogicCamera_cl::DeInitFunction()
{
    VisBaseEntity_cl::DeInitFunction();
    for (CameraModifierBase_cl* modifier : m_vecModifiers)
        modifier->DeInit();
    m_vecModifiers.clear();
    m_apModifiers.fill(nullptr);
    m_ownedModifiers.clear();
}

void CLogicCamera_cl::ThinkFunction()
{
    UpdateModifiers();
}

void CLogicCamera_cl::CreateModifiers()
{
    m_apModifiers.fill(nullptr);
    AddModifier(std::make_unique<CameraLookAtInputModifier>(this), CAMERA_MODIFIER_LOOKAT_INPUT);
    AddModifier(std::make_unique<MaxCameraAnimationModifier>(this), CAMERA_MODIFIER_ANIMATION);
    AddModifier(std::make_unique<ScreenFadeInOut>(this), CAMERA_MODIFIER_SCREEN_FADE);
    // Equal priorities keep their creation order.
    std::stable_sort(m_vecModifiers.begin(), m_vecModifiers.end(),
                     [](const CameraModifierBase_cl* a, const CameraModifierBase_cl* b)
                     { return a->GetPriority() < b->GetPriority(); });
}

void CLogicCamera_cl::AddModifier(std::unique_ptr<CameraModifierBase_cl> modifier, int32_t slot)
{
    modifier->Init();
    m_vecModifiers.push_back(modifier.get());
    m_apModifiers[static_cast<size_t>(slot)] = modifier.get();
    m_ownedModifiers.push_back(std::move(modifier));
}

CameraModifierBase_cl* CLogicCamera_cl::GetModifier(int32_t type) const
{
    if (type >= 0 && type < CAMERA_MODIFIER_SLOT_COUNT && m_apModifiers[static_cast<size_t>(type)])
        return m_apModifiers[static_cast<size_t>(type)];
    for (CameraModifierBase_cl* modifier : m_vecModifiers)
        if (modifier->GetType() == type) return modifier;
    return nullptr;
}

void CLogicCamera_cl::UpdateModifiers()
{
    if (m_bSuspended != 0) return;
    const float dt = Vision::GetTimer()->GetTimeDifference() * m_fTimeScale;
    for (CameraModifierBase_cl* modifier : m_vecModifiers)
        if (modifier && modifier->IsActive()) modifier->Update(dt);
    ApplyToEngineCamera();
}

void CLogicCamera_cl::ApplyToEngineCamera()
{
    m_mRotation.setLookInDirectionMatrix(m_vTargetPos - m_vEyePos, m_vUpDir);
    VisContextCamera_cl* engineCamera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    engineCamera->SetRotationMatrix(m_mRotation);
    engineCamera->SetPosition(m_vEyePos);
}

void CLogicCamera_cl::ForEachModifierSlot(void (CameraModifierBase_cl::*notify)())
{
    for (CameraModifierBase_cl* modifier : m_apModifiers)
        if (modifier) (modifier->*notify)();
}

void CLogicCamera_cl::NotifyObjectsCleared()
{
    ForEachModifierSlot(&CameraModifierBase_cl::OnObjectsCleared);
}

void CLogicCamera_cl::NotifyScreenResize()
{
    ForEachModifierSlot(&CameraModifierBase_cl::OnScreenResize);
}

void CLogicCamera_cl::ResetModifiers(bool turnBehindPlayer)
{
    for (int32_t slot : {CAMERA_MODIFIER_ANIMATION, CAMERA_MODIFIER_STATIC_POS, CAMERA_MODIFIER_FILMING,
                         CAMERA_MODIFIER_RIDING, CAMERA_MODIFIER_BATCH})
        if (CameraModifierBase_cl* modifier = GetModifier(slot)) modifier->SetActive(false);
    if (CameraModifierBase_cl* lookAt = GetModifier(CAMERA_MODIFIER_LOOKAT_INPUT)) lookAt->SetActive(true);
    if (turnBehindPlayer)
    {
        const SceneEnvironment& environment = GetSceneEnvironment();
        const float yaw = CObjectMng::FindMyPlayer() ? environment.localPlayerYaw() + 180.0f : 0.0f;
        SetOrientation(yaw, 0.0f, kFollowPitch);
    }
    m_iCameraMode = CAMERA_MODE_FOLLOW;
}

CameraLookAtInputModifier* CLogicCamera_cl::GetLookAt() const
{
    return GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
}

hkvVec3 CLogicCamera_cl::GetViewDirection() const
{
    const CameraLookAtInputModifier* lookAt = GetLookAt();
    return lookAt ? lookAt->m_vViewDir : hkvVec3(0.0f, 1.0f, 0.0f);
}

void CLogicCamera_cl::SetFollowTarget(VisBaseEntity_cl* entity, int32_t classId, bool loadClassSettings)
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt()) lookAt->SetFollowTarget(entity, classId, loadClassSettings);
}

// The local player is not an engine entity itself: the camera follows the character entity the object
// manager holds under the local player's id, and only takes the class settings while there is none.
bool CLogicCamera_cl::FollowLocalPlayer(bool loadClassSettings)
{
    CLogicCamera_cl* camera = FindOrCreate();
    if (!camera) return false;
    const CMyPlayer* player = CObjectMng::FindMyPlayer();
    CPlayer* character = player ? CObjectMng::GetInstance()->GetPlayer(player->GetObjectId()) : nullptr;
    const int32_t classId = character ? character->GetClassId() : (player ? player->m_classId : 0);
    camera->SetFollowTarget(character, classId, loadClassSettings);
    return true;
}

void CLogicCamera_cl::ResetCameraZoom()
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt()) lookAt->ResetZoom();
}

void CLogicCamera_cl::ChangeCameraDistance(float deltaDistance, float deltaHeight, float duration)
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt())
        lookAt->StartDistanceTransition(deltaDistance, deltaHeight, duration);
}

void CLogicCamera_cl::SetInputCameraEnabled(bool enable)
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt()) lookAt->SetActive(enable);
    auto* animation = GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    if (!animation) return;
    animation->Stop();
    animation->SetActive(!enable);
}

void CLogicCamera_cl::ReturnCameraBehind()
{
    CameraLookAtInputModifier* lookAt = GetLookAt();
    if (lookAt && lookAt->IsActive() && m_iCameraMode == CAMERA_MODE_FOLLOW) lookAt->ReturnCameraBehind();
}

void CLogicCamera_cl::ResetInputMaps()
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt()) lookAt->BuildInputMap();
}

void CLogicCamera_cl::RestoreCameraDistance(int32_t kind)
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt()) lookAt->RestoreDistance(kind);
}

void CLogicCamera_cl::EnableCameraInput(bool enable)
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt())
        lookAt->SetFlag(CameraLookAtInputModifier::LOOKAT_INPUT_OFF, !enable);
}

void CLogicCamera_cl::SetCameraRotationLocks(bool allowYaw, bool allowPitch)
{
    CameraLookAtInputModifier* lookAt = GetLookAt();
    if (!lookAt) return;
    lookAt->SetFlag(CameraLookAtInputModifier::LOOKAT_YAW_LOCKED, !allowYaw);
    lookAt->SetFlag(CameraLookAtInputModifier::LOOKAT_PITCH_LOCKED, !allowPitch);
    if (allowYaw && !allowPitch)
    {
        const hkvVec3& orientation = GetOrientation();
        SetOrientation(orientation.x, orientation.y, 0.0f);
    }
}

void CLogicCamera_cl::SetCrossHairOffset(float offset)
{
    m_fCrossHairOffset = offset;
    float centreX = 0.0f;
    float centreY = 0.0f;
    GetWindowCenter(centreX, centreY);
    hkvVec3 aim;
    hkvVec3 centre;
    const bool traced = ScreenRay(centreX, centreY - offset, aim) && ScreenRay(centreX, centreY, centre);
    m_fCrossHairAngle = traced ? std::acos(std::clamp(aim.dot(centre), -1.0f, 1.0f)) * kDegreesPerRadian : 0.0f;
}
