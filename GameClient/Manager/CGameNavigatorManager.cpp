/*
 * Chooses what the compass needle aims at, decides whether it shows and turns it through the
 * ICompassHost. Update drives this: once its interval has passed it looks for the main quest's
 * portal where that applies, tests the target for visibility, distance, age and cut-scenes, then
 * passes the result to SetShown and SetRotation. The target is kept as an event box id and looked
 * up again at each use. In a maze, SetTargetPortal and ClearTarget change that id from outside,
 * while OnSceneActivated drops it and requests a new quest search. Without a target, the position
 * in CMover::m_vGateOrPortalPos can take its place.
 */
#include "GameClient/Manager/CGameNavigatorManager.h"

#include <cmath>

#include "GameClient/Camera/CLogicCamera_cl.h"
#include "GameClient/GameObject/Player/LocalPlayerView.h"
#include "GameClient/Manager/CQuestMgr.h"
#include "GameClient/Manager/ICompassHost.h"
#include "GameClient/Manager/QuestRecords.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CMover.h"
#include "Platform/GamePlugin/VEventBox.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"

namespace
{
constexpr int32_t kDistrictLocation = 0;
constexpr int32_t kMazeLocation = 1;
// The mazes whose compass follows the main quest as a district's does.
constexpr uint8_t kQuestCompassMazeKind = 5;
// The mazes whose portals of the first portal type never show the compass.
constexpr uint8_t kHiddenPortalMazeKind = 9;
constexpr int32_t kSecondPortalType = 16;
// A portal that shows its effect (the compass leads only to one that does not yet).
constexpr int32_t kPortalEffectShown = 1;

float CompassNow()
{
    return Vision::GetTimer()->GetTime();
}

bool IsCompassInMaze()
{
    return WorldResourceHandler::GetInstance().m_zoneKind == kMazeLocation;
}

// The needle's angle: the camera's view yaw less the yaw from the camera to the point, 0 to below 360.
bool NeedleTowards(const hkvVec3& point, float& degrees)
{
    const CLogicCamera_cl* camera = CLogicCamera_cl::GetMainCamera();
    // Without a main camera the caller's angle stays untouched, so Update leaves the needle where
    // it was.
    if (!camera) return false;
    degrees =
        CMover::GetYawFromVector(camera->GetViewDirection()) - CMover::GetYawFromVector(point - camera->m_vEyePos);
    // A view yaw of 30 and a point at yaw 100 give -70, which becomes 290.
    if (degrees < 0.0f) degrees += 360.0f;
    return true;
}
} // namespace

bool CGameNavigatorManager::IsPortalBox(const VEventBox& box)
{
    return box.GetType() == VEventBox::kPortal || box.GetType() == kSecondPortalType;
}

// Sets the fields directly and not through SetShown, so the host gets no call from here.
void CGameNavigatorManager::ClearState()
{
    m_targetTime = 0.0f;
    m_shown = false;
    m_rotation = 0.0f;
    DropTarget();
    m_refreshRequested = false;
}

void CGameNavigatorManager::Reset()
{
    ClearState();
    m_navigator.Build();
}

void CGameNavigatorManager::Clear()
{
    ClearState();
}

VEventBox* CGameNavigatorManager::GetTarget() const
{
    if (m_targetId == kNoTarget) return nullptr;
    return VGamePlugInSceneManager::GetInstance().FindLastEventBox(m_targetId);
}

void CGameNavigatorManager::SetTargetPortal(int32_t eventBoxId)
{
    if (!IsCompassInMaze()) return;
    // The old target goes first, so an id that is not in the loaded scene leaves the compass
    // without a target.
    DropTarget();
    if (eventBoxId != kNoTarget && VGamePlugInSceneManager::GetInstance().FindLastEventBox(eventBoxId))
        m_targetId = eventBoxId;
}

void CGameNavigatorManager::ClearTarget()
{
    if (!IsCompassInMaze()) return;
    VEventBox* target = GetTarget();
    if (!target) return;
    // IsTargetVisible wants effect type 0 for a portal, so a portal marked here does not bring the
    // compass back if it is aimed at again.
    if (IsPortalBox(*target)) target->SetEffectType(kPortalEffectShown);
    DropTarget();
}

void CGameNavigatorManager::OnSceneActivated()
{
    m_refreshRequested = true;
    m_targetTime = CompassNow();
    DropTarget();
    SetShown(false);
}

VEventBox* CGameNavigatorManager::FindQuestTarget() const
{
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    if (world.m_zoneKind == kMazeLocation && world.GetMazeKind() != kQuestCompassMazeKind) return nullptr;
    const EpisodeInfo* episode = CQuestMgr::GetInstance().FindMainEpisodeInProgress();
    if (!episode || !m_host) return nullptr;
    return m_host->FindQuestPortal(static_cast<uint32_t>(episode->id));
}

bool CGameNavigatorManager::IsTargetVisible(const VEventBox* target, uint8_t mazeKind) const
{
    // With no target the gate counts, and a gate position of zero means there is none.
    if (!target)
        return m_host && m_host->IsCurrentSectorCleared() && !CMover::m_vGateOrPortalPos.isZero(kGatePositionTolerance);
    if (!IsPortalBox(*target)) return true;
    if (mazeKind == kHiddenPortalMazeKind && target->GetType() == VEventBox::kPortal) return false;
    return target->GetEffectType() == 0;
}

void CGameNavigatorManager::Update()
{
    const float now = CompassNow();
    if (now - m_lastUpdateTime < kUpdateInterval) return;
    m_lastUpdateTime = now;

    hkvVec3 playerPosition;
    if (!LocalPlayerView::Position(playerPosition))
    {
        // The host is told to close once; later updates without a player find m_shown already
        // false. A pending refresh request survives this return.
        if (m_shown) SetShown(false);
        return;
    }
    const WorldResourceHandler& world = WorldResourceHandler::GetInstance();
    const uint8_t mazeKind = world.GetMazeKind();
    const bool inDistrict = world.m_zoneKind == kDistrictLocation;
    const bool questMaze = world.m_zoneKind == kMazeLocation && mazeKind == kQuestCompassMazeKind;
    if (inDistrict || questMaze || m_refreshRequested)
    {
        const VEventBox* quest = FindQuestTarget();
        const VEventBox* current = GetTarget();
        // Only a different portal restarts the time-out. The search repeats at each evaluated
        // update, so restarting it for the same id would keep the compass from ever timing out. A
        // search that finds nothing keeps the current target.
        if (quest && (!current || current->GetID() != quest->GetID()))
        {
            m_targetId = quest->GetID();
            m_targetTime = now;
        }
        m_refreshRequested = false;
    }

    const VEventBox* target = GetTarget();
    bool visible = IsTargetVisible(target, mazeKind);
    float rotation = m_rotation;
    if (visible)
    {
        const hkvVec3 point = target ? target->GetPosition() : CMover::m_vGateOrPortalPos;
        if (playerPosition.getDistanceTo(point) * kUnitsToMetres <= kArrivalDistance)
        {
            visible = false;
            // Zeroing the gate position keeps the compass hidden after arrival when there is no
            // target, until a new position is set.
            CMover::m_vGateOrPortalPos = hkvVec3();
        }
        else
            NeedleTowards(point, rotation);
    }
    // In a maze of another kind the target has no time-out.
    if (((inDistrict && visible) || questMaze) && now - m_targetTime >= kTargetTimeOut) visible = false;
    if (m_host && m_host->IsCutScenePlaying()) visible = false;
    if (m_shown != visible) SetShown(visible);
    // With the needle at 90 degrees, 91.5 leaves it alone and 92 moves it. SetShown(true) has just
    // put a newly shown needle at 0, so the first real angle is measured from there.
    if (m_shown && std::fabs(rotation - m_rotation) >= kRotationStep) SetRotation(rotation);
}

void CGameNavigatorManager::SetShown(bool shown)
{
    m_shown = shown;
    if (shown)
    {
        SetRotation(0.0f);
        return;
    }
    m_rotation = 0.0f;
    if (m_host) m_host->CloseCompass();
}

void CGameNavigatorManager::SetRotation(float degrees)
{
    // The exact angle is kept for the next step comparison, while the host gets whole degrees cut
    // towards zero: 359.9 is sent as 359.
    m_rotation = degrees;
    if (m_host) m_host->RotateCompass(static_cast<int32_t>(degrees));
}
