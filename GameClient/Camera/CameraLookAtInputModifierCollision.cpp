/*
 * Queued casts watch the line from the player to the eye while the view is clear; once one reports
 * a block, an immediate cast per step takes over until nothing holds the eye. StepCollision
 * switches between the two modes through m_bCollisionActive and lets the traces and the gate test
 * record a held eye in m_vCollisionEye. StepPull then moves m_vEye toward that point, or back out
 * after the block ends, using the m_fPull values. Faded meshes and furniture wait in two lists
 * until the restore methods find them out of the way. The traces need m_vEye and m_vTarget set
 * beforehand.
 */
#include "GameClient/Camera/CameraLookAtInputModifier.h"

#include <algorithm>
#include <cmath>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/CPlayer.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CBatchLayer.h"
#include "GameClient/Scene/PlayScene.h"
#include "GameClient/System/GameWorldManager.h"
#include "Platform/Engine/VAlphaStaticEntity_cl.h"
#include "Platform/Engine/VDynamicMesh.h"
#include "Platform/Engine/VisBaseEntity_cl.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VGateEntity_cl.h"
#include "Platform/Physics/vHavokPhysicsModule.h"

// The follow camera's view kept clear: see-through occluders, pulling the eye in front of obstacles, gates.

namespace
{
bool InPersonalRoom()
{
    return GameWorldManager::GetInstance().GetCurrentMazeType() == GameWorldManager::kMyRoomMazeType;
}

// Without the room's furnishing layer every piece of furniture fades; with it, only those it marks for fading.
bool MayFadeFurniture(const VisBaseEntity_cl* furniture)
{
    // Without a play scene there is no layer either, so the answer is then true for any furniture.
    const PlayScene* scene = PlayScene::FindCurrent();
    const CBatchLayer* layer = scene ? scene->GetPlacementLayer() : nullptr;
    return !layer || layer->IsCameraFadeObject(furniture);
}

// Every collision bit but those of characters, triggers and effects.
constexpr uint32_t kTraceFilter = ~(0x02u | 0x04u | 0x08u | 0x10u | 0x80u);

// A zero vector stays zero, so an eye lying exactly on the look-at point yields no step instead of
// a division by zero.
hkvVec3 NormalizedIfPossible(hkvVec3 v)
{
    v.normalizeIfNotZero();
    return v;
}

// The points of two lines (through a along u, through b along v, both of unit length) closest to each other;
// false for parallel lines.
bool ClosestPointOnSecondLine(const hkvVec3& a, const hkvVec3& u, const hkvVec3& b, const hkvVec3& v, hkvVec3& onSecond)
{
    // Solves for the parameter t on the second line and leaves it unclamped, so the point may lie
    // behind b. With a = (0,0,0), u = (1,0,0), b = (5,-3,0), v = (0,1,0), along is 0 and between
    // is (-5,3,0), so t = 3 and the result is (5,0,0).
    const float along = u.dot(v);
    const float denominator = 1.0f - along * along;
    // Nearly parallel directions would divide by almost zero. The negated comparison also rejects
    // NaN, which a plain "less than" test would let through.
    if (!(std::fabs(denominator) > 1e-6f)) return false;
    const hkvVec3 between = a - b;
    const float t = (v.dot(between) - along * u.dot(between)) / denominator;
    onSecond = b + v * t;
    return true;
}
} // namespace

// The cast starts at the player's raised point, not at the feet. Furniture in use supplies its own
// height in place of the given one, and without a local player the followed point is used
// unraised.
hkvVec3 CameraLookAtInputModifier::CollisionOrigin(const hkvVec3& followed, float height) const
{
    hkvVec3 origin = followed;
    const CPlayer* player = LocalPlayerView::Player();
    if (!player) return origin;
    if (player->FurnitureUse().GetUsedRoomItemId() == PlayerFurnitureUse::kNoRoomItem)
        origin.z += height;
    else
        origin.z += player->GetUsedFurnitureCameraValue();
    return origin;
}

// Runs one step of the check. hitDistance goes in as the distance of a solid hit known so far, 0
// meaning none, and comes back changed when TraceCollision finds one; the gate test then compares
// against it.
void CameraLookAtInputModifier::StepCollision(const hkvVec3& origin, const hkvVec3& followPos, float& hitDistance)
{
    if (m_bCollisionActive)
    {
        const bool traced = TraceCollision(origin, followPos, hitDistance);
        // The gate test stands first in the condition so that it runs even when the trace already
        // blocked; swapped, the short circuit would skip it and leave gate alpha and target gate
        // stale. The pull ends when neither reports anything.
        if (CheckGateOcclusion(origin, hitDistance) || traced) return;
        EndCollisionPull();
        m_bCollisionActive = false;
        LocalPlayerView::SetTransparency(1.0f);
        return;
    }
    // One cast is in flight at a time: m_Raycast is refilled only after the previous result was
    // taken. The gate test needs no queued result, so it runs in the step that queues the cast.
    if (!m_bRaycastPending)
    {
        m_Raycast.Reset();
        m_Raycast.m_vStart = origin;
        m_Raycast.m_vEnd = m_vEye;
        m_Raycast.m_iCollisionFilter = 0xFFFFFFFFu;
        vHavokPhysicsModule::GetInstance().EnqueueRaycast(&m_Raycast);
        m_bRaycastPending = true;
        CheckGateOcclusion(origin, hitDistance);
        return;
    }
    if (!m_Raycast.m_bDone) return;
    m_bRaycastPending = false;
    // The queued result belongs to the eye position at queueing time, possibly some steps ago. It
    // therefore only decides whether to look closer; the immediate trace repeats the cast with the
    // present eye and sets the pull.
    if (!ScanQueuedHits()) return;
    TraceCollision(origin, followPos, hitDistance);
    CheckGateOcclusion(origin, hitDistance);
}

// The scene manager's target gate remembers whose alpha was changed, so that gate can be made
// opaque again when another gate, or none, lies in the way. Fading and pulling are decided
// separately: a closed gate whose model lacks the flag is faded without moving the eye.
bool CameraLookAtInputModifier::CheckGateOcclusion(const hkvVec3& origin, float hitDistance)
{
    VGamePlugInSceneManager& scene = VGamePlugInSceneManager::GetInstance();
    hkvVec3 hitPoint;
    VisBaseEntity_cl* gate = scene.CollisionGateEntity(origin, m_vEye, hitPoint);
    VisBaseEntity_cl* previous = scene.GetTargetGate();
    if (!gate)
    {
        if (previous) previous->SetAlpha(1.0f);
        scene.SetTargetGate(nullptr);
        return false;
    }
    const bool opened =
        gate->IsOfType(VGateEntity_cl::GetClassTypeId()) && static_cast<const VGateEntity_cl*>(gate)->IsOpened();
    bool pulled = false;
    const VDynamicMesh* model = gate->GetMesh();
    const bool stopsCamera = model && (model->GetMeshFlags() & kGateStopsCameraFlag);
    // The gate takes over the pull only when it is nearer to the look-at point than the solid hit.
    // With a wall at 180, a gate at 120 pulls the eye and one at 200 leaves the wall's pull in
    // place.
    if (!opened && stopsCamera && (hitDistance == 0.0f || hitPoint.getDistanceTo(m_vTarget) < hitDistance))
    {
        StartCollisionPull(hitPoint + NormalizedIfPossible(m_vTarget - m_vEye) * kPullStep);
        pulled = true;
    }
    if (previous && previous != gate) previous->SetAlpha(1.0f);
    if (gate != previous) gate->SetAlpha(opened ? kOpenedGateAlpha : kClosedGateAlpha);
    scene.SetTargetGate(gate);
    return pulled;
}

// A true result is a request for TraceCollision, not a final verdict: any entity counts here,
// characters included, which the trace later sorts out. An entity does not stop the loop, so
// see-through meshes after it still fade, whereas a mesh without the see-through bit ends it at
// once.
bool CameraLookAtInputModifier::ScanQueuedHits()
{
    bool blocked = false;
    for (int32_t i = 0; i < m_Raycast.GetStoredHitCount(); ++i)
    {
        const vHavokRaycast::Hit& hit = m_Raycast.m_hits[static_cast<size_t>(i)];
        if (hit.kind == vHavokRaycast::kHitEntity) blocked = true;
        if (hit.kind != vHavokRaycast::kHitStaticMesh || !hit.mesh) continue;
        const uint32_t bits = hit.mesh->GetCollisionBitmask();
        if (!(bits & kSeeThroughBit)) return true;
        if (bits & kFadedBit) continue;
        FadeStaticMesh(hit.mesh);
        hit.mesh->SetCollisionBitmask2(bits | kFadedBit);
    }
    return blocked;
}

// A see-through mesh is faded (and blocks nothing); a solid mesh, a mesh this camera faded or any other object
// but a character pulls the eye in front of it.
bool CameraLookAtInputModifier::TraceCollision(const hkvVec3& origin, const hkvVec3& followPos, float& hitDistance)
{
    // This cast is separate from m_Raycast, so the stored hits that the restore methods read stay
    // untouched.
    vHavokRaycast ray;
    ray.m_vStart = origin;
    ray.m_vEnd = m_vEye;
    ray.m_iCollisionFilter = kTraceFilter;
    const int32_t count = vHavokPhysicsModule::GetInstance().PerformRaycast(ray);
    // Means that something in the way was dealt with without a new pull. StepCollision uses it to
    // keep an active pull alive; after a queued cast it ignores the result. Furniture that may not
    // fade leaves it unchanged.
    bool handled = false;
    // A count above kMaxHits is treated like no hit, which keeps the index below within that
    // limit.
    if (count == 0 || count > vHavokRaycast::kMaxHits) return handled;
    for (int32_t i = 0; i < count; ++i)
    {
        const vHavokRaycast::Hit& hit = ray.m_hits[static_cast<size_t>(i)];
        if (hit.kind == vHavokRaycast::kHitStaticMesh && hit.mesh)
        {
            const uint32_t bits = hit.mesh->GetCollisionBitmask();
            // A see-through mesh is faded the first time; one faded already, but not by this camera, holds the
            // pull. A solid mesh, or one this camera has faded, pulls the eye in.
            if ((bits & kSeeThroughBit) && !IsFadedMesh(hit.mesh))
            {
                if (bits & kFadedBit)
                    handled = true;
                else
                {
                    FadeStaticMesh(hit.mesh);
                    hit.mesh->SetCollisionBitmask2(bits | kFadedBit);
                }
                continue;
            }
            PullInAt(hit.point, followPos, hitDistance);
            return true;
        }
        if (hit.kind != vHavokRaycast::kHitEntity || !hit.entity) continue;
        // Furniture of the personal room turns half see-through instead of blocking; pieces the room does not
        // mark for fading are passed over.
        if (InPersonalRoom() && hit.entity->IsOfType(VAlphaStaticEntity_cl::GetClassTypeId()))
        {
            auto* furniture = static_cast<VAlphaStaticEntity_cl*>(hit.entity);
            if (!MayFadeFurniture(furniture)) continue;
            const uint32_t layer = furniture->GetCollisionLayer();
            if (!IsEntityFaded(furniture) && !(layer & kFadedBit))
            {
                FadeEntity(furniture);
                furniture->SetCollisionLayer(layer | kFadedBit);
            }
            handled = true;
            continue;
        }
        if (hit.entity->IsOfType(CMover::GetClassTypeId())) continue;
        PullInAt(hit.point, followPos, hitDistance);
        return true;
    }
    return handled;
}

// The order matters: hitDistance is measured to the look-at point before the correction may move
// it, while StartCollisionPull measures its end distance to the corrected one. With a hit 150 from
// an unmoved look-at point, the new eye lies 25 nearer and the pull ends at 125.
void CameraLookAtInputModifier::PullInAt(const hkvVec3& hitPoint, const hkvVec3& followPos, float& hitDistance)
{
    const hkvVec3 viewStep = NormalizedIfPossible(m_vTarget - m_vEye) * kPullStep;
    hitDistance = hitPoint.getDistanceTo(m_vTarget);
    const hkvVec3 newEye = hitPoint + viewStep;
    CorrectTargetForCollision(newEye, viewStep, followPos);
    StartCollisionPull(newEye);
}

// Keeps the framing in front of an obstacle: the look-at point moves onto the line from the raised player to
// the old look-at point, where that line passes nearest the pulled-in view.
void CameraLookAtInputModifier::CorrectTargetForCollision(const hkvVec3& newEye, const hkvVec3& viewStep,
                                                          const hkvVec3& followPos)
{
    hkvVec3 raised = followPos;
    if (LocalPlayerWithoutFurniture()) raised.z += m_fHeight;
    hkvVec3 nearest;
    // For parallel lines the look-at point stays as it was and the caller still starts the pull.
    if (!ClosestPointOnSecondLine(newEye, NormalizedIfPossible(viewStep), raised,
                                  NormalizedIfPossible(m_vTarget - raised), nearest))
    {
        CDebugLog::GetInstance()->ShowLog(1, "=== Cannot find ResultTargetPos from collision point !!");
        return;
    }
    // A result within one unit of the raised player is dropped, since the look-at point would all
    // but coincide with the player's. This also covers a look-at point already there: its
    // direction is zero and nearest equals raised.
    if (nearest.getDistanceTo(raised) > 1.0f) m_vTarget = nearest;
}

void CameraLookAtInputModifier::StartCollisionPull(const hkvVec3& newEye)
{
    m_bCollisionActive = true;
    // A transition that moves outward, or ends at the present distance, would work against the
    // pull and is stopped; one moving inward goes on.
    if ((m_uFlags & LOOKAT_DISTANCE_TRANSITION) && m_fTransToDistance >= m_fDistance)
        m_uFlags &= ~LOOKAT_DISTANCE_TRANSITION;
    // An unchanged eye must not restart the timer, because this is called again in each step the
    // block lasts. A changed one starts a new pull from the last distance.
    if (newEye == m_vCollisionEye) return;
    m_uFlags |= LOOKAT_PULL_IN;
    m_fPullTime = 0.0f;
    m_fPullFrom = m_fLastDistance;
    m_fPullTo = newEye.getDistanceTo(m_vTarget);
    m_vCollisionEye = newEye;
}

// Prepares the way back out to the desired distance. A positive m_fPullTo is what makes StepPull
// run it, once the caller has also cleared m_bCollisionActive.
void CameraLookAtInputModifier::EndCollisionPull()
{
    m_uFlags &= ~LOOKAT_PULL_IN;
    m_fPullTime = 0.0f;
    m_fPullFrom = m_fLastDistance;
    m_fPullTo = m_fDesiredDistance;
}

// Three states are tested in order: pulling in, holding the eye, and easing out. The first two
// must return before the last, because m_fPullTo is still set from the pull-in while the eye is
// held.
float CameraLookAtInputModifier::StepPull(float dt)
{
    if (m_uFlags & LOOKAT_PULL_IN)
    {
        m_fPullTime += dt;
        if (m_fPullTime < kPullDuration)
        {
            // Linear over 0.05 s: from 350 to 150, after 0.02 s the distance is 350 - 200 * 0.4 =
            // 270.
            const float pulled = m_fPullFrom + (m_fPullTo - m_fPullFrom) * m_fPullTime / kPullDuration;
            m_vEye = m_vTarget + NormalizedIfPossible(m_vCollisionEye - m_vTarget) * pulled;
            // Within a unit of the held eye, an axis snaps to it.
            if (std::fabs(m_vEye.x - m_vCollisionEye.x) < 1.0f) m_vEye.x = m_vCollisionEye.x;
            if (std::fabs(m_vEye.y - m_vCollisionEye.y) < 1.0f) m_vEye.y = m_vCollisionEye.y;
            if (std::fabs(m_vEye.z - m_vCollisionEye.z) < 1.0f) m_vEye.z = m_vCollisionEye.z;
        }
        else
        {
            m_vEye = m_vCollisionEye;
            m_fPullTime = 0.0f;
            m_uFlags &= ~LOOKAT_PULL_IN;
        }
        // The distance is that of the held eye, not of the eye still on its way, so the
        // first-person test judges where the pull will end.
        return m_vTarget.getDistanceTo(m_vCollisionEye);
    }
    if (m_bCollisionActive)
    {
        m_vEye = m_vCollisionEye;
        return m_vTarget.getDistanceTo(m_vCollisionEye);
    }
    if (m_fPullTo > 0.0f)
    {
        m_fPullTime += dt;
        if (m_fPullTime < kPullDuration)
        {
            const float pulled = m_fPullFrom + (m_fPullTo - m_fPullFrom) * m_fPullTime / kPullDuration;
            // The direction comes from the incoming m_vEye, so the eye eases out along the current
            // view line and follows turns made meanwhile. From 150 to 350, it stands at 250 after
            // 0.025 s. When time is up, m_vEye is left as it came in.
            m_vEye = m_vTarget + NormalizedIfPossible(m_vEye - m_vTarget) * pulled;
        }
        else
        {
            m_fPullTime = 0.0f;
            m_fPullTo = 0.0f;
            m_fPullFrom = 0.0f;
        }
    }
    return m_vTarget.getDistanceTo(m_vEye);
}

// The early return protects the saved looks: a second pass would store the faded look as the
// original. Looks are stored in submesh order, which the restore relies on. Setting kFadedBit is
// left to the callers.
void CameraLookAtInputModifier::FadeStaticMesh(VisStaticMeshInstance_cl* mesh)
{
    if (IsFadedMesh(mesh)) return;
    FadedMesh faded{mesh, {}};
    for (int32_t i = 0; i < mesh->GetSubmeshCount(); ++i)
    {
        faded.savedLooks.push_back(mesh->GetSurfaceLook(i));
        mesh->SetSurfaceLook(i, VisStaticMeshInstance_cl::SurfaceLook{2, {}});
    }
    m_FadedMeshes.push_back(std::move(faded));
}

bool CameraLookAtInputModifier::IsFadedMesh(const VisStaticMeshInstance_cl* mesh) const
{
    return std::any_of(m_FadedMeshes.begin(), m_FadedMeshes.end(),
                       [mesh](const FadedMesh& faded) { return faded.mesh == mesh; });
}

// While a cast is in flight its hits say nothing yet, so the mesh counts as still hit and does not
// flicker back. Afterwards a hit mesh that has lost its see-through bit counts as free and may be
// restored.
bool CameraLookAtInputModifier::IsMeshStillHit(const VisStaticMeshInstance_cl* mesh) const
{
    if (m_bRaycastPending && !m_Raycast.m_bDone) return true;
    for (int32_t i = 0; i < m_Raycast.GetStoredHitCount(); ++i)
        if (m_Raycast.m_hits[static_cast<size_t>(i)].mesh == mesh)
            return (mesh->GetCollisionBitmask() & kSeeThroughBit) != 0;
    return false;
}

void CameraLookAtInputModifier::RestoreFadedMeshes()
{
    // Walks backwards so that erasing an entry does not shift those still to be visited; the test
    // before the decrement also handles an empty list without wrapping the unsigned index.
    for (size_t i = m_FadedMeshes.size(); i-- > 0;)
    {
        FadedMesh& faded = m_FadedMeshes[i];
        // Both tests must fail before a mesh is restored: the last cast no longer hits it, and its
        // bounding box is clear of the line from eye to look-at point.
        if (IsMeshStillHit(faded.mesh) || faded.mesh->GetBoundingBox().getLineSegmentIntersection(m_vEye, m_vTarget)) continue;
        for (size_t submesh = 0; submesh < faded.savedLooks.size(); ++submesh)
            faded.mesh->SetSurfaceLook(static_cast<int32_t>(submesh), faded.savedLooks[submesh]);
        // Clearing the bit together with the list entry lets a later cast fade the mesh anew.
        faded.mesh->SetCollisionBitmask2(faded.mesh->GetCollisionBitmask() & ~kFadedBit);
        m_FadedMeshes.erase(m_FadedMeshes.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The list holds a piece at most once, so one restore undoes it. As with meshes, the caller sets
// kFadedBit.
void CameraLookAtInputModifier::FadeEntity(VAlphaStaticEntity_cl* entity)
{
    entity->SetAlpha(kFadedFurnitureAlpha);
    entity->SetActive(true);
    if (!IsEntityFaded(entity)) m_FadedEntities.push_back(entity);
}

bool CameraLookAtInputModifier::IsEntityFaded(const VAlphaStaticEntity_cl* entity) const
{
    return std::find(m_FadedEntities.begin(), m_FadedEntities.end(), entity) != m_FadedEntities.end();
}

// Outside the personal room the answer is false once no cast is in flight, so furniture still
// listed after leaving gets restored.
bool CameraLookAtInputModifier::IsEntityStillHit(const VAlphaStaticEntity_cl* entity) const
{
    if (m_bRaycastPending && !m_Raycast.m_bDone) return true;
    if (!InPersonalRoom()) return false;
    for (int32_t i = 0; i < m_Raycast.GetStoredHitCount(); ++i)
        if (m_Raycast.m_hits[static_cast<size_t>(i)].entity == entity) return true;
    return false;
}

// Every faded piece of furniture that no cast hits any more is restored in the same pass.
void CameraLookAtInputModifier::RestoreFadedEntities()
{
    std::erase_if(m_FadedEntities,
                  [this](VAlphaStaticEntity_cl* entity)
                  {
                      if (IsEntityStillHit(entity)) return false;
                      entity->SetAlpha(1.0f);
                      entity->SetActive(false);
                      entity->SetCollisionLayer(entity->GetCollisionLayer() & ~kFadedBit);
                      return true;
                  });
}

// The physics module was given the address of m_Raycast, so a queued cast has to be withdrawn
// before that member goes away or is reused. With the pending mark cleared, the next step without
// an active pull queues a new cast.
void CameraLookAtInputModifier::CancelQueuedRaycast()
{
    vHavokPhysicsModule::GetInstance().CancelRaycast(&m_Raycast);
    m_bRaycastPending = false;
}
