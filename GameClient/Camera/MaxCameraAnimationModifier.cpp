/*
 * Plays a camera file through the logic camera. Play finds or loads the file and saves the view,
 * and once the modifier is active Update blends in, blends out or plays normally. Advance writes a
 * fresh sample into this object, PlaceSample moves it into the world, and TestCollision may shift
 * the eye before the camera and main view receive it. AtEnd decides what follows when the file's
 * time runs out, and Stop hands the camera back from the saved state. m_Cache owns the files;
 * m_pCurrent just points into it.
 */
#include "GameClient/Camera/MaxCameraAnimationModifier.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/MaxCameraAnimation.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/Engine/VisFile.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Engine/hkvEulerUtil.h"
#include "Platform/Engine/hkvMathConstants.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

namespace
{
const hkvVec3 kUp(0.0f, 0.0f, 1.0f);
// Every filter bit but 1 to 4: the ray passes characters and other small objects.
constexpr uint32_t kCollisionFilter = static_cast<uint32_t>(-31);
constexpr int32_t kImmediateHitRoom = 2;
constexpr uint32_t kPassableHitFlag = 0x20;
constexpr uint32_t kStoppingGateFlag = 0x80;
// The eye stops this far in front of what blocks it, and never below this height above the target.
constexpr float kHitStep = 25.0f;
constexpr float kMinEyeHeight = 100.0f;

// The blend of two points by the weights 1 - t and t.
hkvVec3 WeightedBlend(const hkvVec3& a, const hkvVec3& b, float t)
{
    return a * (1.0f - t) + b * t;
}

VisRenderContext_cl* MainView()
{
    return VisRenderContext_cl::GetMainRenderContext();
}
} // namespace

MaxCameraAnimationModifier::MaxCameraAnimationModifier(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera)
{
    m_iType = CAMERA_MODIFIER_ANIMATION;
    m_iPriority = CAMERA_MODIFIER_ANIMATION;
    // Before any play the saved state is the view's and the follow mode, so a first Stop restores sanely.
    if (VisRenderContext_cl* view = MainView())
    {
        m_fSavedFovX = view->GetFOVX();
        m_fSavedFovY = view->GetFOVY();
        m_fSavedNearClip = view->GetNearClip();
        m_fSavedFarClip = view->GetFarClip();
    }
    m_iReturnMode = CAMERA_MODE_FOLLOW;
}

MaxCameraAnimationModifier::~MaxCameraAnimationModifier()
{
    // The physics module was given the address of this member, so a ray still queued must be
    // cancelled before the member is destroyed.
    if (m_bRaycastPending) vHavokPhysicsModule::GetInstance().CancelRaycast(&m_Raycast);
}

void MaxCameraAnimationModifier::Init()
{
    ClearCache();
}

void MaxCameraAnimationModifier::DeInit()
{
    ClearCache();
}

// Switching on and switching off both level the up direction, so a roll taken from a file does not
// outlast its play.
void MaxCameraAnimationModifier::SetActive(bool active)
{
    m_bActive = active;
    m_vUpDir = kUp;
    m_pCamera->m_vUpDir = kUp;
}

// Each character is weighted by 13 times its index, so the first adds nothing: "ab" and "bb" both
// give 98 * 13 * 1 = 1274. That is why the cache compares names too. The unsigned sum wraps on
// long names.
int32_t MaxCameraAnimationModifier::HashName(const char* name)
{
    uint32_t hash = 0;
    for (uint32_t i = 0; name && name[i] != '\0'; ++i)
        hash += static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(name[i]))) * 13u * i;
    return static_cast<int32_t>(hash);
}

// fileName must not be null, as it is compared with a std::string; FindOrLoad turns null away
// first.
MaxCameraAnimation* MaxCameraAnimationModifier::FindCachedAnimation(int32_t hash, const char* fileName) const
{
    for (const auto& animation : m_Cache)
        if (animation->m_iNameHash == hash && animation->m_sName == fileName) return animation.get();
    return nullptr;
}

MaxCameraAnimation* MaxCameraAnimationModifier::LoadAnimation(int32_t hash, const char* fileName)
{
    // The name is tried as given, then under the Camera folder. The cache entry keeps the
    // requested name rather than this path, so the next lookup matches.
    const std::string path = Vision::File.Exists(fileName) ? std::string(fileName) : std::string("Camera\\") + fileName;
    auto animation = std::make_unique<MaxCameraAnimation>(this, hash, fileName, path);
    if (!animation->Load()) return nullptr;
    // The vector holds unique pointers, so its growth leaves the animations, and m_pCurrent, at
    // their addresses.
    m_Cache.push_back(std::move(animation));
    return m_Cache.back().get();
}

MaxCameraAnimation* MaxCameraAnimationModifier::FindOrLoad(const char* fileName)
{
    if (!fileName || !*fileName) return nullptr;
    const int32_t hash = HashName(fileName);
    MaxCameraAnimation* cached = FindCachedAnimation(hash, fileName);
    return cached ? cached : LoadAnimation(hash, fileName);
}

// m_pCurrent points into the cache and has to be cleared with it; Update then returns early.
void MaxCameraAnimationModifier::ClearCache()
{
    m_Cache.clear();
    m_pCurrent = nullptr;
}

void MaxCameraAnimationModifier::SaveViewState()
{
    VisRenderContext_cl* view = MainView();
    // In animation mode the camera already shows a file's values; saving those would make Stop
    // return to them, so the earlier state is kept.
    if (m_pCamera->m_iCameraMode == CAMERA_MODE_ANIMATION || !view) return;
    m_fSavedFovX = view->GetFOVX();
    m_fSavedFovY = view->GetFOVY();
    m_fSavedNearClip = view->GetNearClip();
    m_fSavedFarClip = view->GetFarClip();
    m_iReturnMode = m_pCamera->m_iCameraMode;
    m_vReturnEye = m_pCamera->m_vEyePos;
    m_vReturnTarget = m_pCamera->m_vTargetPos;
}

bool MaxCameraAnimationModifier::Play(const char* fileName, const hkvVec3& origin, float yawDegrees, float speed,
                                      float startFraction, const char* nextFileName, uint32_t flags)
{
    m_pCurrent = FindOrLoad(fileName);
    if (!m_pCurrent) return false;
    SaveViewState();
    m_vBlendStartEye = m_pCamera->m_vEyePos;
    m_vBlendStartTarget = m_pCamera->m_vTargetPos;
    m_fStartFraction = startFraction;
    m_pCurrent->Rewind(startFraction, (flags & CAMANIM_REVERSE) != 0);
    m_mPlacement = hkvEulerUtil::ConvertEulerToMat3_Rad(0.0f, 0.0f, yawDegrees * hkvMath::kDegreesToRadians);
    m_vOrigin = origin;
    m_fSpeed = speed;
    m_uPlayFlags = flags;
    m_bHasNext = nextFileName != nullptr;
    if (nextFileName) m_sNextFile = nextFileName;
    m_bBlendingIn = (flags & CAMANIM_BLEND_IN) != 0;
    m_bBlendingOut = false;
    m_fBlendTime = 0.0f;
    return true;
}

void MaxCameraAnimationModifier::Stop()
{
    SetActive(false);
    m_pCurrent = nullptr;
    VisRenderContext_cl* view = MainView();
    if (view) view->SetFOV(m_fSavedFovX, m_fSavedFovY);
    if (m_iReturnMode == CAMERA_MODE_FOLLOW)
        m_pCamera->ResetModifiers(false);
    else if (m_iReturnMode == CAMERA_MODE_STATIC)
        m_pCamera->SetStaticCamera(m_vReturnEye, m_vReturnTarget);
    if (view) view->SetClipPlanes(m_fSavedNearClip, m_fSavedFarClip);
}

void MaxCameraAnimationModifier::StopImmediately()
{
    if (!m_pCurrent) return;
    m_bBlendingOut = false;
    m_fBlendTime = 0.0f;
    Stop();
}

void MaxCameraAnimationModifier::RequestEnd()
{
    if (!IsPlaying()) return;
    if ((m_uPlayFlags & CAMANIM_BLEND_OUT) == 0)
    {
        Stop();
        return;
    }
    m_bBlendingOut = true;
    m_fBlendTime = 0.0f;
}

bool MaxCameraAnimationModifier::IsPlaying() const
{
    // A blend-out begun by AtEnd holds the time at the length, so this is already false while the
    // view still moves back.
    return m_pCurrent && (m_bHasNext || (m_uPlayFlags & CAMANIM_LOOP) || m_pCurrent->m_fTime < m_pCurrent->m_fLength);
}

const std::string& MaxCameraAnimationModifier::GetCurrentName() const
{
    static const std::string kNone;
    return m_pCurrent ? m_pCurrent->m_sName : kNone;
}

float MaxCameraAnimationModifier::GetLength() const
{
    return m_pCurrent ? m_pCurrent->m_fLength : 0.0f;
}

// The chained file starts at its beginning and keeps the origin, yaw, speed and flags of the first
// play. The name is emptied last because the load reads it.
bool MaxCameraAnimationModifier::PlayPending()
{
    m_pCurrent = FindOrLoad(m_sNextFile.c_str());
    if (!m_pCurrent) return false;
    m_pCurrent->Rewind(0.0f, (m_uPlayFlags & CAMANIM_REVERSE) != 0);
    m_bHasNext = false;
    SetActive(true);
    m_sNextFile.clear();
    return true;
}

// Works in place, so it may run just once after each Advance; a second run would rotate and shift
// the pose again. With yaw 0 and origin (100, 0, 0), a file eye of (5, 0, 2) lands at (105, 0, 2).
void MaxCameraAnimationModifier::PlaceSample()
{
    m_vEyePos = m_mPlacement * m_vEyePos + m_vOrigin;
    m_vTargetPos = (m_uPlayFlags & CAMANIM_LOOK_AT_ORIGIN) ? m_vOrigin : m_mPlacement * m_vTargetPos + m_vOrigin;
}

void MaxCameraAnimationModifier::Apply()
{
    m_pCamera->m_vEyePos = m_vEyePos;
    m_pCamera->m_vTargetPos = m_vTargetPos;
    if (VisRenderContext_cl* view = MainView()) view->SetFOV(m_fFov, 0.0f);
    m_pCamera->m_vUpDir = m_vUpDir;
}

void MaxCameraAnimationModifier::Update(float dt)
{
    if (!m_bActive || !m_pCurrent) return;
    if (m_bBlendingIn)
        BlendIn(dt);
    else if (m_bBlendingOut)
        BlendOut(dt);
    else
        PlayNormally(dt);
}

// The file's own time stands while the view moves from where the camera was into the animation.
void MaxCameraAnimationModifier::BlendIn(float dt)
{
    // Advancing by 0 samples the pose afresh, which is needed because PlaceSample and
    // TestCollision altered the last one in place.
    m_pCurrent->Advance(0.0f);
    PlaceSample();
    TestCollision();
    m_fBlendTime += dt;
    if (m_fBlendTime > kBlendTime)
    {
        m_bBlendingIn = false;
        Apply();
        return;
    }
    // After 0.15 s of the 0.3 s the weight is 0.5, so a field of view going from 90 to 60 stands
    // at 75.
    const float a = m_fBlendTime / kBlendTime;
    m_pCamera->m_vEyePos = WeightedBlend(m_vBlendStartEye, m_vEyePos, a);
    m_pCamera->m_vTargetPos = WeightedBlend(m_vBlendStartTarget, m_vTargetPos, a);
    if (VisRenderContext_cl* view = MainView()) view->SetFOV(m_fSavedFovX + (m_fFov - m_fSavedFovX) * a, 0.0f);
    m_pCamera->m_vUpDir = WeightedBlend(kUp, m_vUpDir, a);
}

bool MaxCameraAnimationModifier::BlendOut(float dt)
{
    m_pCurrent->Advance(0.0f);
    PlaceSample();
    TestCollision();
    m_fBlendTime += dt;
    if (m_fBlendTime > kBlendTime)
    {
        Stop();
        return false;
    }
    const float a = m_fBlendTime / kBlendTime;
    m_pCamera->m_vEyePos = WeightedBlend(m_vEyePos, m_vReturnEye, a);
    m_pCamera->m_vTargetPos = WeightedBlend(m_vTargetPos, m_vReturnTarget, a);
    if (VisRenderContext_cl* view = MainView()) view->SetFOV(m_fFov + (m_fSavedFovX - m_fFov) * a, 0.0f);
    m_pCamera->m_vUpDir = WeightedBlend(m_vUpDir, kUp, a);
    return true;
}

void MaxCameraAnimationModifier::PlayNormally(float dt)
{
    if (m_pCurrent->Advance(dt * m_fSpeed))
    {
        PlaceSample();
        TestCollision();
        Apply();
        return;
    }
    AtEnd();
}

// The order of the checks ranks the flags: a chained file comes first, then hold, loop and
// blend-out. As PlayPending keeps the flags, they take effect when the chained file ends.
void MaxCameraAnimationModifier::AtEnd()
{
    if (m_bHasNext)
    {
        m_bHasNext = false;
        m_bActive = false;
        m_pCurrent = nullptr;
        // A chained file that cannot be loaded ends the play as a stop would, so the camera is not left stranded.
        if (!PlayPending()) Stop();
        return;
    }
    if (m_uPlayFlags & CAMANIM_HOLD_AT_END)
    {
        PlaceSample();
        Apply();
        return;
    }
    if (m_uPlayFlags & CAMANIM_LOOP)
    {
        // With a start fraction of 0.25, an 8 s file restarts at 2 s. The camera keeps its last
        // pose for this frame.
        m_pCurrent->Rewind(m_fStartFraction, (m_uPlayFlags & CAMANIM_REVERSE) != 0);
        return;
    }
    if ((m_uPlayFlags & CAMANIM_BLEND_OUT) == 0)
    {
        Stop();
        return;
    }
    m_bBlendingOut = true;
    m_fBlendTime = 0.0f;
    // BlendOut advances by 0, so the time set here makes it sample the end pose on each of its
    // frames.
    m_pCurrent->m_fTime = m_pCurrent->m_fLength;
}

// The first blocking hit in stored order wins. Other kinds of hit and meshes flagged passable are
// skipped, but a static hit with a null mesh still blocks.
bool MaxCameraAnimationModifier::MoveEyeToBlockingHit(const vHavokRaycast& ray, int32_t count, const hkvVec3& step)
{
    for (int32_t i = 0; i < count; ++i)
    {
        const vHavokRaycast::Hit& hit = ray.m_hits[static_cast<size_t>(i)];
        if (hit.kind != vHavokRaycast::kHitStaticMesh) continue;
        if (hit.mesh && (hit.mesh->GetCollisionBitmask() & kPassableHitFlag)) continue;
        m_vEyePos = hit.point + step;
        return true;
    }
    return false;
}

// No gate, a gate without a mesh, or a mesh without the stopping flag leaves the eye where it is.
bool MaxCameraAnimationModifier::MoveEyeToGate(const hkvVec3& step)
{
    hkvVec3 hitPoint;
    VisBaseEntity_cl* gate =
        VGamePlugInSceneManager::GetInstance().CollisionGateEntity(m_vTargetPos, m_vEyePos, hitPoint);
    const VDynamicMesh* model = gate ? gate->GetMesh() : nullptr;
    if (!model || (model->GetMeshFlags() & kStoppingGateFlag) == 0) return false;
    m_vEyePos = hitPoint + step;
    return true;
}

// While nothing blocks, a ray is queued and read on a later frame, so its answer belongs to an
// earlier pose. Once it finds a block, m_bCollisionHit switches to an immediate ray on each call,
// until neither a mesh nor a gate moves the eye.
void MaxCameraAnimationModifier::TestCollision()
{
    if ((m_uPlayFlags & CAMANIM_COLLISION) == 0) return;
    hkvVec3 step = m_vEyePos - m_vTargetPos;
    step.normalizeIfNotZero();
    step *= kHitStep;
    vHavokPhysicsModule& physics = vHavokPhysicsModule::GetInstance();
    if (m_bCollisionHit)
    {
        vHavokRaycast ray;
        ray.m_vStart = m_vTargetPos;
        ray.m_vEnd = m_vEyePos;
        ray.m_iCollisionFilter = kCollisionFilter;
        const int32_t count = std::min(physics.PerformRaycast(ray), kImmediateHitRoom);
        const bool moved = MoveEyeToBlockingHit(ray, count, step) || MoveEyeToGate(step);
        if (!moved) m_bCollisionHit = false;
    }
    else if (!m_bRaycastPending)
    {
        m_Raycast.Reset();
        m_Raycast.m_vStart = m_vTargetPos;
        m_Raycast.m_vEnd = m_vEyePos;
        m_Raycast.m_iCollisionFilter = kCollisionFilter;
        physics.EnqueueRaycast(&m_Raycast);
        m_bRaycastPending = true;
        MoveEyeToGate(step);
    }
    else if (m_Raycast.m_bDone)
    {
        m_bRaycastPending = false;
        if (MoveEyeToBlockingHit(m_Raycast, m_Raycast.GetStoredHitCount(), step)) m_bCollisionHit = true;
    }
    // Runs whether or not a hit moved the eye: a target at z 50 and an eye at z 120 give 150.
    m_vEyePos.z = std::max(m_vEyePos.z, m_vTargetPos.z + kMinEyeHeight);
}

bool CLogicCamera_cl::PlayCameraAnimation(const char* file, const hkvVec3& anchor, float yaw, float speed, float offset,
                                          const char* followUp, int32_t mode)
{
    auto* animation = GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    if (!animation) return false;
    // A running play is stopped first, so the new one saves the state of the camera that was in charge.
    animation->StopImmediately();
    // Play has to run before the mode changes below, since SaveViewState skips saving in animation
    // mode. On failure the other modifiers stay as they are, though the earlier play has already
    // ended.
    if (!animation->Play(file, anchor, yaw, speed, offset, followUp, static_cast<uint32_t>(mode))) return false;
    animation->SetActive(true);
    Deactivate({CAMERA_MODIFIER_LOOKAT_INPUT, CAMERA_MODIFIER_STATIC_POS, CAMERA_MODIFIER_FILMING,
                CAMERA_MODIFIER_RIDING, CAMERA_MODIFIER_BATCH});
    m_iCameraMode = CAMERA_MODE_ANIMATION;
    return true;
}

MaxCameraAnimationModifier* MaxCameraAnimationModifier::OfMainCamera()
{
    CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    return camera ? camera->GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION) : nullptr;
}

// No main camera, or one without this modifier, counts as not playing.
bool IsCameraAnimationPlaying()
{
    const MaxCameraAnimationModifier* animation = MaxCameraAnimationModifier::OfMainCamera();
    return animation && animation->IsPlaying();
}
