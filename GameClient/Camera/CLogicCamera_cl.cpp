/*
 * Keeps one camera entity whose eye, target and up direction are worked out by a set of modifiers
 * and then copied to the engine's camera. InitFunction builds the modifiers, ThinkFunction updates
 * the active ones in priority order and DeInitFunction drops them. The methods that start a camera
 * behaviour switch its modifier on and the rival ones off, then record the mode in m_iCameraMode.
 * They reach modifiers by slot through GetModifier and allow for a missing one. A smart pointer at
 * file level holds the main camera, which also supplies the aiming point's offset to the
 * screen-centre query.
 */
#include "GameClient/Camera/CLogicCamera_cl.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "GameClient/Camera/CameraBatchModifier.h"
#include "GameClient/Camera/CameraCloseup.h"
#include "GameClient/Camera/CameraFilmingModifier.h"
#include "GameClient/Camera/CameraLookAtInputModifier.h"
#include "GameClient/Camera/CameraRidingModifier.h"
#include "GameClient/Camera/CameraShake.h"
#include "GameClient/Camera/CameraStaticPosModifier.h"
#include "GameClient/Camera/CameraVisPathModifier.h"
#include "GameClient/Camera/ColliderFadeInOut.h"
#include "GameClient/Camera/MaxCameraAnimationModifier.h"
#include "GameClient/Camera/ScreenFadeInOut.h"
#include "GameClient/Core/GeneralServices.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/System/QuillmarshModule.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisGame_cl.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"

V_IMPLEMENT_DYNCREATE(CLogicCamera_cl, VisBaseEntity_cl, &GetQuillmarshModule())

namespace
{
// This is a counted reference beside the game's own hold, so it has to be cleared before the
// engine shuts down.
VSmartPtr<CLogicCamera_cl> g_spMainCamera;
// The worlds' field of view, horizontal and vertical, once start-up has kept it.
std::optional<std::pair<float, float>> g_worldFieldOfView;
// The length only serves the trace: ScreenRay normalises its result, so this value does not scale
// the ray.
constexpr float kCrossHairTraceLength = 2500.0f;
constexpr float kDegreesPerRadian = 57.295776f;
// The shake every skill and script starts with: a sign flip every 1/30 s, two units either way.
constexpr float kShakePeriod = 0.0333f;
constexpr float kShakeAmplitude = 2.0f;
// Where the free cameras start: filming above and behind the player, room editing high above the room.
const hkvVec3 kFilmingStartOffset(0.0f, -200.0f, 100.0f);
constexpr float kRoomCameraHeight = 1500.0f;
const hkvVec3 kRoomCameraOrientation(-80.0f, 0.0f, 0.0f);

// The aiming point of the screen sits the main camera's cross-hair offset above the centre.
bool MainCameraCrossHairOffset(float& offset)
{
    // Without a main camera the caller's offset is left untouched, and the false result says so.
    if (!g_spMainCamera) return false;
    offset = g_spMainCamera->m_fCrossHairOffset;
    return true;
}

// Both creating and finding a camera end here, so the held pointer and the offset query are set
// together. A camera held before loses this reference but is not taken out of the game.
CLogicCamera_cl* MakeMainCamera(CLogicCamera_cl* camera)
{
    g_spMainCamera = camera;
    SetScreenCenterOffsetQuery(&MainCameraCrossHairOffset);
    return camera;
}

// The local player's character entity; null without the local player or its character.
CPlayer* FindLocalCharacter()
{
    return LocalPlayerView::Exists() ? CObjectMng::GetInstance()->GetPlayer(LocalPlayerView::ObjectId()) : nullptr;
}


// The unit ray from the main camera through a screen point; false while the view has no camera or size.
bool ScreenRay(float x, float y, hkvVec3& ray)
{
    if (!VisRenderContext_cl::GetMainRenderContext()->GetTraceDirFromScreenPos(x, y, ray, kCrossHairTraceLength))
        return false;
    // Unit length lets SetCrossHairOffset read the dot product of two rays as the cosine of the
    // angle between them.
    ray.normalizeIfNotZero();
    return true;
}
} // namespace

bool CLogicCamera_cl::FindLocalPlayerPosition(hkvVec3& position)
{
    // The character entity's position comes first; without one, LocalPlayerView both supplies the
    // position and decides the result.
    const CPlayer* character = FindLocalCharacter();
    if (!character) return LocalPlayerView::Position(position);
    position = character->GetPosition();
    return true;
}

CLogicCamera_cl::CLogicCamera_cl() = default;

CLogicCamera_cl::~CLogicCamera_cl() = default;

CLogicCamera_cl* CLogicCamera_cl::CreateMainCamera()
{
    // The engine finds the class by this string, so it must match the class named in
    // V_IMPLEMENT_DYNCREATE above.
    VisBaseEntity_cl* entity = Vision::Game.CreateEntity("CLogicCamera_cl", hkvVec3());
    auto* camera = static_cast<CLogicCamera_cl*>(entity);
    if (!camera) return nullptr;
    MakeMainCamera(camera);
    // FindOrCreate searches for this key, so a later call finds this camera instead of making a
    // second one.
    camera->SetObjectKey(kEntityKey);
    return camera;
}

CLogicCamera_cl* CLogicCamera_cl::FindOrCreate()
{
    VisBaseEntity_cl* found = Vision::Game.SearchEntity(kEntityKey);
    // The type check guards the cast below: an entity that has the key but another class is passed
    // over and a new camera is made.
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
    // The entity leaves the game while the smart pointer still holds it; only then is the pointer
    // cleared.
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
    // The start yaw turns by half a circle without wrapping, so 270 becomes 450. This comes before
    // CreateModifiers, so each modifier's Init already meets the turned orientation.
    SetOrientation(orientation.x + 180.0f, orientation.y, orientation.z);
    CreateModifiers();
}

void CLogicCamera_cl::DeInitFunction()
{
    VisBaseEntity_cl::DeInitFunction();
    // Every modifier is de-initialised while all of them still exist, so none can reach a deleted
    // one through the camera in the meantime.
    for (CameraModifierBase_cl* modifier : m_vecModifiers)
        modifier->DeInit();
    // The raw pointers in the update list and the slots go before the owners, so neither is left
    // pointing at a deleted modifier.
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
    AddModifier(std::make_unique<CameraStaticPosModifier>(this), CAMERA_MODIFIER_STATIC_POS);
    auto shake = std::make_unique<CameraShake>(this);
    // The reference is taken before the move, which empties the unique pointer but leaves the
    // object where it is. Period and amplitude follow AddModifier because that call runs Init,
    // which could otherwise overwrite them.
    CameraShake& shaking = *shake;
    AddModifier(std::move(shake), CAMERA_MODIFIER_SHAKE);
    shaking.m_fPeriod = kShakePeriod;
    shaking.m_fAmplitude = kShakeAmplitude;
    AddModifier(std::make_unique<ColliderFadeInOut>(this), CAMERA_MODIFIER_COLLIDER_FADE);
    AddModifier(std::make_unique<CameraVisPathModifier>(this), CAMERA_MODIFIER_VIS_PATH);
    AddModifier(std::make_unique<ScreenFadeInOut>(this), CAMERA_MODIFIER_SCREEN_FADE);
    AddModifier(std::make_unique<CameraCloseup>(this), CAMERA_MODIFIER_CLOSEUP);
    AddModifier(std::make_unique<CameraFilmingModifier>(this), CAMERA_MODIFIER_FILMING);
    AddModifier(std::make_unique<CameraRidingModifier>(this), CAMERA_MODIFIER_RIDING);
    AddModifier(std::make_unique<CameraBatchModifier>(this), CAMERA_MODIFIER_BATCH);
    // Equal priorities keep their creation order.
    std::stable_sort(m_vecModifiers.begin(), m_vecModifiers.end(),
                     [](const CameraModifierBase_cl* a, const CameraModifierBase_cl* b)
                     { return a->GetPriority() < b->GetPriority(); });
}

void CLogicCamera_cl::AddModifier(std::unique_ptr<CameraModifierBase_cl> modifier, int32_t slot)
{
    // Init runs before the modifier is listed anywhere, so during it GetModifier cannot find this
    // modifier yet.
    modifier->Init();
    m_vecModifiers.push_back(modifier.get());
    m_apModifiers[static_cast<size_t>(slot)] = modifier.get();
    // Only this list owns the modifier; the other two hold plain pointers. The move comes last
    // because the lines above still need the pointer.
    m_ownedModifiers.push_back(std::move(modifier));
}

CameraModifierBase_cl* CLogicCamera_cl::GetModifier(int32_t type) const
{
    // The range test precedes the indexing, so any number may be passed. A value outside the
    // slots, such as -1, or an empty slot falls through to the search by the modifiers' own type.
    if (type >= 0 && type < CAMERA_MODIFIER_SLOT_COUNT && m_apModifiers[static_cast<size_t>(type)])
        return m_apModifiers[static_cast<size_t>(type)];
    for (CameraModifierBase_cl* modifier : m_vecModifiers)
        if (modifier->GetType() == type) return modifier;
    return nullptr;
}

void CLogicCamera_cl::UpdateModifiers()
{
    // A suspended camera also skips the hand-over at the end, so the engine camera keeps its last
    // position and rotation.
    if (m_bSuspended != 0) return;
    // The time scale slows or speeds every modifier alike: at 0.5, a frame of 0.02 s advances them
    // by 0.01 s.
    const float dt = Vision::GetTimer()->GetTimeDifference() * m_fTimeScale;
    // A modifier works on what those before it wrote in this frame, and the last writer wins.
    // Activity is tested just before each update, so a modifier switched off by an earlier one is
    // skipped at once.
    for (CameraModifierBase_cl* modifier : m_vecModifiers)
        if (modifier && modifier->IsActive()) modifier->Update(dt);
    ApplyToEngineCamera();
}

void CLogicCamera_cl::ApplyToEngineCamera()
{
    const hkvVec3 look = m_vTargetPos - m_vEyePos;
    // The comparison is exact. If eye and target both move by (5, 0, 0), a look of (0, 10, 0)
    // stands and only the position changes. The flag forces the first build. A value written
    // straight into m_mRotation stays until the look or the up direction changes.
    if (!m_bRotationMade || !(look == m_vRotationLook) || !(m_vUpDir == m_vRotationUp))
    {
        m_mRotation.setLookInDirectionMatrix(look, m_vUpDir);
        m_vRotationLook = look;
        m_vRotationUp = m_vUpDir;
        m_bRotationMade = true;
    }
    VisContextCamera_cl* engineCamera = VisRenderContext_cl::GetMainRenderContext()->GetCamera();
    engineCamera->SetRotationMatrix(m_mRotation);
    engineCamera->SetPosition(m_vEyePos);
}

void CLogicCamera_cl::ClearCameraAnimationCache()
{
    // The cast goes by the object's real class, so it does not depend on which slot the modifier
    // sits in.
    for (CameraModifierBase_cl* modifier : m_vecModifiers)
        if (auto* animation = dynamic_cast<MaxCameraAnimationModifier*>(modifier)) animation->ClearCache();
}

void CLogicCamera_cl::ForEachModifierSlot(void (CameraModifierBase_cl::*notify)())
{
    // This walks the slots in slot order, not by priority, and inactive modifiers are told as
    // well.
    for (CameraModifierBase_cl* modifier : m_apModifiers)
        if (modifier) (modifier->*notify)();
}

void CLogicCamera_cl::NotifyObjectsCleared()
{
    ForEachModifierSlot(&CameraModifierBase_cl::OnObjectsCleared);
}

void CLogicCamera_cl::RefreshModifiers()
{
    ForEachModifierSlot(&CameraModifierBase_cl::OnScreenResize);
}

void CLogicCamera_cl::Deactivate(std::initializer_list<int32_t> slots)
{
    for (int32_t slot : slots)
        if (CameraModifierBase_cl* modifier = GetModifier(slot)) modifier->SetActive(false);
}

void CLogicCamera_cl::ResetModifiers(bool turnBehindPlayer)
{
    auto* animation = GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    // The animation is stopped while it is still active, so before the list below switches it off.
    if (animation && animation->IsActive()) animation->Stop();
    // Shake, collider fade, path, screen fade and close-up are not in this list, so this call does
    // not switch them off.
    Deactivate({CAMERA_MODIFIER_ANIMATION, CAMERA_MODIFIER_STATIC_POS, CAMERA_MODIFIER_FILMING,
                CAMERA_MODIFIER_RIDING, CAMERA_MODIFIER_BATCH});
    if (CameraModifierBase_cl* lookAt = GetModifier(CAMERA_MODIFIER_LOOKAT_INPUT)) lookAt->SetActive(true);
    if (turnBehindPlayer)
    {
        // Behind the character's facing, not wrapped; without a character to stand behind, yaw 0.
        const CPlayer* character = FindLocalCharacter();
        // A character yaw of 200 gives a camera yaw of 380. The third angle is the pitch.
        SetOrientation(character ? character->GetYaw() + 180.0f : 0.0f, 0.0f, kFollowPitch);
    }
    m_iCameraMode = CAMERA_MODE_FOLLOW;
}

void CLogicCamera_cl::SetStaticCamera(const hkvVec3& eye, const hkvVec3& target)
{
    auto* fixed = GetModifierAs<CameraStaticPosModifier>(CAMERA_MODIFIER_STATIC_POS);
    // Leaving before anything is switched keeps the present camera and mode whole when the
    // modifier is missing.
    if (!fixed) return;
    fixed->SetActive(true);
    // Eye and target are written after SetActive, so nothing done by the switch can replace them.
    fixed->m_vStaticEye = eye;
    fixed->m_vStaticTarget = target;
    Deactivate({CAMERA_MODIFIER_LOOKAT_INPUT, CAMERA_MODIFIER_ANIMATION, CAMERA_MODIFIER_FILMING,
                CAMERA_MODIFIER_RIDING, CAMERA_MODIFIER_BATCH});
    m_iCameraMode = CAMERA_MODE_STATIC;
}

void CLogicCamera_cl::StartFilmingCamera()
{
    auto* filming = GetModifierAs<CameraFilmingModifier>(CAMERA_MODIFIER_FILMING);
    if (!filming) return;
    filming->SetActive(true);
    hkvVec3 playerPosition;
    // The position is filled in by the condition before the sum uses it. The offset runs along the
    // world's axes, not the player's facing: a player at (100, 500, 0) gives a start at (100, 300,
    // 100).
    filming->Start(FindLocalPlayerPosition(playerPosition) ? playerPosition + kFilmingStartOffset : m_vEyePos,
                   hkvVec3());
    Deactivate({CAMERA_MODIFIER_LOOKAT_INPUT, CAMERA_MODIFIER_ANIMATION, CAMERA_MODIFIER_STATIC_POS,
                CAMERA_MODIFIER_RIDING, CAMERA_MODIFIER_BATCH});
    // The room camera records this mode too, so the mode alone does not tell the two apart.
    m_iCameraMode = CAMERA_MODE_DIRECTED;
}

void CLogicCamera_cl::StartRidingCamera(CMover* rider, const RideCameraRecord& record)
{
    if (auto* animation = GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION)) animation->Stop();
    Deactivate({CAMERA_MODIFIER_ANIMATION, CAMERA_MODIFIER_STATIC_POS, CAMERA_MODIFIER_FILMING,
                CAMERA_MODIFIER_LOOKAT_INPUT, CAMERA_MODIFIER_BATCH});
    if (CameraRidingModifier* riding = GetRiding())
    {
        riding->SetActive(true);
        riding->SetRider(rider);
        // Defaults go in first and the record over them; the other way round, the vehicle's values
        // would be lost.
        riding->ResetToDefaults();
        riding->ApplyRideSettings(record);
    }
    m_iCameraMode = CAMERA_MODE_RIDING;
}

void CLogicCamera_cl::StartBatchCamera(const hkvVec3& centre, const hkvVec3& boundsMin, const hkvVec3& boundsMax,
                                       float value)
{
    auto* room = GetModifierAs<CameraBatchModifier>(CAMERA_MODIFIER_BATCH);
    if (!room) return;
    room->SetActive(true);
    // With a local player the camera starts above the room, so a centre at height 200 gives 1700.
    // Without one it starts from the present eye with a zero orientation. Centre and bounds are
    // passed on unchanged in both cases.
    if (LocalPlayerView::Exists())
        room->Start(centre + hkvVec3(0.0f, 0.0f, kRoomCameraHeight), kRoomCameraOrientation, centre, boundsMin,
                    boundsMax, value);
    else
        room->Start(m_vEyePos, hkvVec3(), centre, boundsMin, boundsMax, value);
    // The room's furniture the follow camera made see-through stays as it is: the room camera hides its own.
    if (CameraLookAtInputModifier* lookAt = GetLookAt())
    {
        lookAt->SetActive(false);
        lookAt->m_FadedEntities.clear();
    }
    // The follow camera is missing from this list because it has just been switched off above.
    Deactivate({CAMERA_MODIFIER_ANIMATION, CAMERA_MODIFIER_STATIC_POS, CAMERA_MODIFIER_RIDING,
                CAMERA_MODIFIER_FILMING});
    m_iCameraMode = CAMERA_MODE_DIRECTED;
}

CameraLookAtInputModifier* CLogicCamera_cl::GetLookAt() const
{
    return GetModifierAs<CameraLookAtInputModifier>(CAMERA_MODIFIER_LOOKAT_INPUT);
}

CameraRidingModifier* CLogicCamera_cl::GetRiding() const
{
    return GetModifierAs<CameraRidingModifier>(CAMERA_MODIFIER_RIDING);
}

hkvVec3 CLogicCamera_cl::GetViewDirection() const
{
    const CameraLookAtInputModifier* lookAt = GetLookAt();
    const CameraRidingModifier* riding = GetRiding();
    // The follow camera wins when both are active. When neither is, its last direction is still
    // returned, and the fixed vector serves only when there is no follow modifier.
    if (riding && riding->IsActive() && !(lookAt && lookAt->IsActive())) return riding->m_vViewDir;
    return lookAt ? lookAt->m_vViewDir : hkvVec3(0.0f, 1.0f, 0.0f);
}

void CLogicCamera_cl::SetFollowTarget(CMover* target, int32_t classId, bool loadClassSettings)
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt()) lookAt->SetFollowTarget(target, classId, loadClassSettings);
}

// The local player is not an engine entity itself: the camera follows the character entity the object
// manager holds under the local player's id, and only takes the class settings while there is none.
bool CLogicCamera_cl::FollowLocalPlayer(bool loadClassSettings)
{
    CLogicCamera_cl* camera = FindOrCreate();
    if (!camera) return false;
    CPlayer* character = FindLocalCharacter();
    const int32_t classId = character ? character->GetClassId() : LocalPlayerView::ClassId();
    camera->SetFollowTarget(character, classId, loadClassSettings);
    return true;
}

void CLogicCamera_cl::KeepWorldFieldOfView()
{
    const VisRenderContext_cl* view = VisRenderContext_cl::GetMainRenderContext();
    // This copies whatever the view has at the moment, so it must run after start-up has set the
    // field of view and before the lobby changes it. A later call replaces the pair.
    g_worldFieldOfView = std::pair{view->GetFOVX(), view->GetFOVY()};
}

void CLogicCamera_cl::ApplyWorldFieldOfView()
{
    if (!g_worldFieldOfView) return;
    VisRenderContext_cl::GetMainRenderContext()->SetFOV(g_worldFieldOfView->first, g_worldFieldOfView->second);
    // The follow camera's field-of-view changes return to the world's, not to the lobby's it saw last.
    if (CameraLookAtInputModifier* lookAt = GetLookAt())
    {
        // Only the horizontal angle is handed to the follow camera. Start value and default are
        // set together, so neither keeps the lobby's angle.
        lookAt->m_fFovFrom = g_worldFieldOfView->first;
        lookAt->m_fDefaultFov = g_worldFieldOfView->first;
    }
}

void CLogicCamera_cl::ResetCameraZoom()
{
    if (CameraLookAtInputModifier* lookAt = GetLookAt()) lookAt->ResetZoom();
}

void CLogicCamera_cl::ChangeCameraDistance(float deltaDistance, float deltaHeight, float duration)
{
    CameraLookAtInputModifier* lookAt = GetLookAt();
    // Without a follow modifier the riding camera gets nothing either; ResetInputMaps,
    // RestoreCameraDistance, EnableCameraInput and SetCameraRotationLocks follow the same rule.
    if (!lookAt) return;
    lookAt->StartDistanceTransition(deltaDistance, deltaHeight, duration);
    // The riding camera takes the same change whether or not it is active, so both have been given
    // it when one takes over from the other.
    if (CameraRidingModifier* riding = GetRiding()) riding->StartDistanceTransition(deltaDistance, deltaHeight, duration);
}

// A running animation is stopped first: its stop hands the camera back to the follow camera, which the switch
// then turns on or off as asked.
void CLogicCamera_cl::SetInputCameraEnabled(bool enable)
{
    auto* animation = GetModifierAs<MaxCameraAnimationModifier>(CAMERA_MODIFIER_ANIMATION);
    if (animation) animation->StopImmediately();
    if (CameraLookAtInputModifier* lookAt = GetLookAt()) lookAt->SetActive(enable);
    // This comes after the stop, so the requested state is the final one. Disabling the input
    // camera leaves the animation modifier active with its previous animation stopped.
    if (animation) animation->SetActive(!enable);
}

void CLogicCamera_cl::ReturnCameraBehind()
{
    CameraLookAtInputModifier* lookAt = GetLookAt();
    // An active follow modifier is not enough, since SetInputCameraEnabled can switch it on
    // without writing the mode itself.
    if (lookAt && lookAt->IsActive() && m_iCameraMode == CAMERA_MODE_FOLLOW) lookAt->ReturnCameraBehind();
}

void CLogicCamera_cl::ResetInputMaps()
{
    CameraLookAtInputModifier* lookAt = GetLookAt();
    if (!lookAt) return;
    lookAt->BuildInputMap();
    if (CameraRidingModifier* riding = GetRiding()) riding->BuildInputMap();
}

void CLogicCamera_cl::RestoreCameraDistance(int32_t kind)
{
    CameraLookAtInputModifier* lookAt = GetLookAt();
    if (!lookAt) return;
    lookAt->RestoreDistance(kind);
    if (CameraRidingModifier* riding = GetRiding()) riding->RestoreDistance(kind);
}

void CLogicCamera_cl::EnableCameraInput(bool enable)
{
    CameraLookAtInputModifier* lookAt = GetLookAt();
    if (!lookAt) return;
    // The flag says what is forbidden, so the argument is inverted: enabling clears it and
    // disabling sets it.
    lookAt->SetFlag(CameraLookAtInputModifier::LOOKAT_INPUT_OFF, !enable);
    if (CameraRidingModifier* riding = GetRiding()) riding->SetFlag(CameraRidingModifier::RIDING_INPUT_OFF, !enable);
}

void CLogicCamera_cl::SetCameraRotationLocks(bool allowYaw, bool allowPitch)
{
    CameraLookAtInputModifier* lookAt = GetLookAt();
    if (!lookAt) return;
    lookAt->SetFlag(CameraLookAtInputModifier::LOOKAT_YAW_LOCKED, !allowYaw);
    lookAt->SetFlag(CameraLookAtInputModifier::LOOKAT_PITCH_LOCKED, !allowPitch);
    // Only yaw without pitch levels the camera. With both allowed or both locked, and with pitch
    // alone, the present pitch stays.
    if (allowYaw && !allowPitch)
    {
        const hkvVec3& orientation = GetOrientation();
        SetOrientation(orientation.x, orientation.y, 0.0f);
    }
    if (CameraRidingModifier* riding = GetRiding())
    {
        // The riding modifier has flag constants of its own, so the follow camera's must not be
        // passed here.
        riding->SetFlag(CameraRidingModifier::RIDING_YAW_LOCKED, !allowYaw);
        riding->SetFlag(CameraRidingModifier::RIDING_PITCH_LOCKED, !allowPitch);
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
    // The offset is subtracted because screen y grows downwards: with the centre at 360, an offset
    // of 40 aims at 320. The second ray is traced only if the first one succeeded.
    const bool traced = ScreenRay(centreX, centreY - offset, aim) && ScreenRay(centreX, centreY, centre);
    // Rounding can push the dot product of two unit rays just past 1, where acos gives no number,
    // hence the clamp. A product of 0.9962 gives about 5 degrees, and a failed trace gives 0. The
    // angle belongs to the view as it is during this call.
    m_fCrossHairAngle = traced ? std::acos(std::clamp(aim.dot(centre), -1.0f, 1.0f)) * kDegreesPerRadian : 0.0f;
}
