/*
 * Flies a free camera inside a box and hides the meshes that block its view. Update moves and
 * turns the eye, holds it to the box, rebuilds rotation and target, then deals with the meshes and
 * writes the result to the logic camera. StepRaycast and ReshowClearMeshes share m_Raycast: the
 * first queues it and hides what it hit, the second reads the same hits to decide what stays
 * hidden. The physics module gets a pointer to that member, so teardown cancels the cast. Init
 * creates the input map and Start sets the box and the start view.
 */
#include "GameClient/Camera/CameraBatchModifier.h"

#include <algorithm>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/Camera/FreeCameraControls.h"
#include "Platform/Engine/VisInputMap.h"
#include "Platform/Engine/VisStaticMeshInstance_cl.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

namespace
{
// The look-at point lies this far along the view.
constexpr float kTargetDistance = 100.0f;
} // namespace

CameraBatchModifier::CameraBatchModifier(CLogicCamera_cl* camera) : CameraModifierBase_cl(camera) {}

CameraBatchModifier::~CameraBatchModifier()
{
    CancelRaycast();
}

void CameraBatchModifier::Init()
{
    m_pInputMap = std::make_unique<VInputMap>(kInputTriggers, kInputAlternatives);
    FreeCameraControls::MapControls(*m_pInputMap, true);
}

void CameraBatchModifier::DeInit()
{
    CancelRaycast();
    m_pInputMap.reset();
}

void CameraBatchModifier::OnObjectsCleared()
{
    // The list is emptied without calling Show, so no mesh of the old world is touched here.
    m_HiddenMeshes.clear();
    CancelRaycast();
}

void CameraBatchModifier::SetActive(bool active)
{
    CameraModifierBase_cl::SetActive(active);
    if (active) return;
    for (VisStaticMeshInstance_cl* mesh : m_HiddenMeshes)
    {
        // Update returns at once while the camera is inactive, so no later frame would bring these
        // meshes back.
        Show(mesh);
        mesh->SetCollisionBitmask2(mesh->GetCollisionBitmask() & ~kPlacementBit);
    }
}

void CameraBatchModifier::Start(const hkvVec3& startEye, const hkvVec3& startOrientation, const hkvVec3&,
                                const hkvVec3& boundsMin, const hkvVec3& boundsMax, float)
{
    m_HiddenMeshes.clear();
    m_vStartEye = startEye;
    m_vEye = startEye;
    m_vStartOrientation = startOrientation;
    m_vOrientation = startOrientation;
    // Only the top is raised: bounds that end at z 300 let the eye climb to 1800.
    m_Bounds.set(boundsMin, boundsMax + hkvVec3(0.0f, 0.0f, kBoundsHeadroom));
}

float CameraBatchModifier::Trigger(int32_t trigger) const
{
    // Without a map, before Init or after DeInit, every control reads as not pressed.
    return m_pInputMap ? m_pInputMap->GetTrigger(trigger) : 0.0f;
}

void CameraBatchModifier::Update(float dt)
{
    if (!m_bActive) return;
    // Only the eye falls back to this value; a turn made in a refused frame is kept.
    const hkvVec3 previousEye = m_vEye;
    Move(dt);
    Look(dt);
    if (Trigger(FreeCameraControls::kBackToStart) > 0.0f)
    {
        m_vEye = m_vStartEye;
        m_vOrientation = m_vStartOrientation;
    }
    // A frame whose move would leave the room's box is refused whole, a jump back to the start included.
    if (!m_Bounds.contains(m_vEye)) m_vEye = previousEye;
    m_mRotation = FreeCameraControls::RotationZXY(m_vOrientation.z, m_vOrientation.x, m_vOrientation.y);
    m_vTarget = m_vEye + m_mRotation.getColumn(1) * kTargetDistance;
    // Has to precede StepRaycast, which resets the finished cast when it queues the next one and
    // so would take away the hits read here.
    ReshowClearMeshes();
    StepRaycast();
    m_pCamera->m_vEyePos = m_vEye;
    m_pCamera->m_vTargetPos = m_vTarget;
}

// Along last frame's axes, each held key on its own.
void CameraBatchModifier::Move(float dt)
{
    // Speeds are per second: the normal 1000 with a dt of 0.02 gives a step of 20.
    const float step =
        (m_pInputMap ? FreeCameraControls::Speed(*m_pInputMap, m_fFastSpeed, m_fSlowSpeed, m_fNormalSpeed)
                     : m_fNormalSpeed) *
        dt;
    const hkvVec3 side = m_mRotation.getColumn(0);
    const hkvVec3 view = m_mRotation.getColumn(1);
    const hkvVec3 level = FreeCameraControls::LevelForward(view);
    if (Trigger(FreeCameraControls::kForward) > 0.0f) m_vEye += level * step;
    if (Trigger(FreeCameraControls::kBackward) > 0.0f) m_vEye -= level * step;
    if (Trigger(FreeCameraControls::kUp) > 0.0f) m_vEye += hkvVec3(0.0f, 0.0f, step);
    if (Trigger(FreeCameraControls::kDown) > 0.0f) m_vEye -= hkvVec3(0.0f, 0.0f, step);
    if (Trigger(FreeCameraControls::kLeft) > 0.0f) m_vEye -= side * step;
    if (Trigger(FreeCameraControls::kRight) > 0.0f) m_vEye += side * step;
    if (Trigger(FreeCameraControls::kWheelForward) > 0.0f) m_vEye += view * step;
    if (Trigger(FreeCameraControls::kWheelBackward) > 0.0f) m_vEye -= view * step;
}

void CameraBatchModifier::Look(float dt)
{
    if (Trigger(FreeCameraControls::kTurnButton) > 0.0f)
    {
        const float turnX = Trigger(FreeCameraControls::kTurnX);
        const float turnY = Trigger(FreeCameraControls::kTurnY);
        if (turnX != 0.0f) m_vOrientation.z -= turnX * dt * m_fFastSpeed;
        if (turnY != 0.0f) m_vOrientation.x -= turnY * dt * m_fFastSpeed;
    }
    // Runs without the turn button too, so a start pitch of 95 is brought to 89 here. The limit
    // keeps the view off the vertical.
    m_vOrientation.x = std::clamp(m_vOrientation.x, -kPitchLimit, kPitchLimit);
}

bool CameraBatchModifier::IsHidden(const VisStaticMeshInstance_cl* mesh) const
{
    return std::find(m_HiddenMeshes.begin(), m_HiddenMeshes.end(), mesh) != m_HiddenMeshes.end();
}

void CameraBatchModifier::Show(VisStaticMeshInstance_cl* mesh)
{
    mesh->SetVisibleBitmask(VisStaticMeshInstance_cl::kGeometryVisibleBitmask);
}

// Nothing counts as clear before the cast has reported.
bool CameraBatchModifier::IsAmongCurrentHits(const VisStaticMeshInstance_cl* mesh) const
{
    if (!m_Raycast.m_bDone) return true;
    for (int32_t i = 0; i < m_Raycast.GetStoredHitCount(); ++i)
    {
        const vHavokRaycast::Hit& hit = m_Raycast.m_hits[static_cast<size_t>(i)];
        // The bit is tested again here, so a mesh that lost it after being hidden no longer counts
        // as hit.
        if (hit.kind == vHavokRaycast::kHitStaticMesh && hit.mesh == mesh &&
            (mesh->GetCollisionBitmask() & kHideableBit))
            return true;
    }
    return false;
}

void CameraBatchModifier::ReshowClearMeshes()
{
    // Runs from the back because of the erase: removing index 1 of three moves index 2 down, and
    // that one has already been visited. An empty list ends the loop at once.
    for (size_t i = m_HiddenMeshes.size(); i-- > 0;)
    {
        VisStaticMeshInstance_cl* mesh = m_HiddenMeshes[i];
        // The box test uses this frame's view, while the hits may come from an earlier one; a mesh
        // is shown only when both find it clear.
        if (IsAmongCurrentHits(mesh) || mesh->GetSubmeshCount() == 0 ||
            mesh->GetBoundingBox().getLineSegmentIntersection(m_vEye, m_vTarget))
            continue;
        Show(mesh);
        m_HiddenMeshes.erase(m_HiddenMeshes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// One cast at a time: queued in one frame, its hits taken in the frame in which it has run.
void CameraBatchModifier::StepRaycast()
{
    if (!m_bRaycastPending)
    {
        m_Raycast.Reset();
        m_Raycast.m_vStart = m_vEye;
        m_Raycast.m_vEnd = m_vTarget;
        vHavokPhysicsModule::GetInstance().EnqueueRaycast(&m_Raycast);
        m_bRaycastPending = true;
        return;
    }
    if (!m_Raycast.m_bDone) return;
    m_bRaycastPending = false;
    for (int32_t i = 0; i < m_Raycast.GetStoredHitCount(); ++i)
    {
        const vHavokRaycast::Hit& hit = m_Raycast.m_hits[static_cast<size_t>(i)];
        VisStaticMeshInstance_cl* mesh = hit.mesh;
        // IsHidden keeps a mesh from being listed twice when one cast hits it more than once or a
        // later cast hits it again.
        if (hit.kind != vHavokRaycast::kHitStaticMesh || !mesh || IsHidden(mesh) || mesh->GetSubmeshCount() == 0 ||
            !(mesh->GetCollisionBitmask() & kHideableBit))
            continue;
        mesh->SetVisibleBitmask(0);
        m_HiddenMeshes.push_back(mesh);
    }
}

void CameraBatchModifier::CancelRaycast()
{
    vHavokPhysicsModule::GetInstance().CancelRaycast(&m_Raycast);
    m_bRaycastPending = false;
}
