// The NPC in the world: its animations, its quest icon, whether it shows, the frame that keeps it where it
// was placed and closes the dialogs it opened once the local player walks away.
#include "GameClient/GameObject/World/CNpc.h"

#include "GameClient/GameObject/Character/AngleMath.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CharacterComponents.h"
#include "GameClient/GameObject/EntityVisibility.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/COptionManager.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/GameTableManager.h"
#include "GameClient/Table/TableRecords.h"
#include "GameClient/UI/InGame/FindDialog.h"
#include "GameClient/UI/InGame/HeadUpDisplay_cl.h"
#include "Platform/Engine/VisContextCamera.h"
#include "Platform/Engine/VisParticle.h"
#include "Platform/Engine/VisRenderContext.h"
#include "Platform/Engine/VisTimer.h"
#include "Platform/GamePlugin/CDebugLog.h"
#include "Platform/GamePlugin/VGamePlugInSceneManager.h"
#include "Platform/GamePlugin/VWayPoint.h"
#include "Platform/Physics/vHavokCharacterController.h"

#include <array>
#include <cmath>

namespace
{
// Up to this camera distance the quest icon keeps its full height. QuestIconOffset also subtracts
// it in its divisor, so a visibility range no larger than this has to be caught first.
constexpr float kNearIconDistance = 1000.0f;
constexpr int32_t kStatusColumns = 4;
// UpdateWaypoint gathers frame times until at least this much has passed, so waypoints advance
// about once a second rather than each frame.
constexpr float kWaypointStepSeconds = 1.0f;
// Degrees within which the NPC counts as facing its wanted yaw.
constexpr float kFacingTolerance = 1.0f;

struct QuestIconRow
{
    int32_t status;
    const char* number;
};
// A status without a row here gets no icon. The numbers do not follow the status order: 5 maps to
// "04" and 6 to "03".
constexpr QuestIconRow kQuestIcons[] = {{2, "01"}, {3, "02"}, {5, "04"}, {6, "03"}, {7, "05"}};
// Indexed by the episode's type, so the order matters; QuestIconFile uses "Sub" for a type past
// the end.
constexpr std::array<const char*, kStatusColumns> kEpisodeKinds = {"Main", "Sub", "Repeat", "Hidden"};
} // namespace

int32_t CNpc::RegisterAnimations()
{
    CMoverEx::RegisterAnimations();
    RegisterAnimInfo(eMotion_Stand, 0, "N_Stand", CharacterStance::kNormalStance);
    RegisterAnimInfo(eMotion_Stand, 0, "B_Stand", CharacterStance::kBattleStance);
    RegisterAnimInfo(eMotion_Idle, 1, "N_Idle_02", CharacterStance::kNormalStance);
    RegisterAnimInfo(eMotion_Idle, 1, "N_Idle_02", CharacterStance::kBattleStance);
    RegisterAnimInfo(eMotion_Walk, 0, "N_Walk", CharacterStance::kNormalStance);
    // Only the result of this last registration is returned; those of the earlier ones are
    // dropped.
    return RegisterAnimInfo(eMotion_Walk, 0, "N_Walk", CharacterStance::kBattleStance);
}

// Walking or running marks the NPC as moved, and while that mark is set ReturnIfDisplaced no
// longer pulls it back to its spawn point. The last argument is ignored: the base class is given 1
// whatever the caller passed.
void CNpc::ChangeMotion(MotionType motion, int32_t reset, int32_t)
{
    if (motion == eMotion_Walk || motion == eMotion_Run)
    {
        m_bHasMoved = 1;
        if (vHavokCharacterController* controller = GetPhysicsControl()) controller->SetUpdateOwner(true);
    }
    CMoverEx::ChangeMotion(motion, reset, 1);
}

void CNpc::StopMoving()
{
    CMover::StopMoving();
    // This holds only until the next ThinkFunction, which sets collision again from whether the
    // NPC shows and from HasNoCollision.
    SetCollisionEnable(1);
}

// ---- quest icon ----

std::string CNpc::QuestIconFile(int32_t status, uint8_t episodeKind)
{
    // Status 5 with kind 2, for example, gives "FXs\Common\EF_UI_QuestIcon_Repeat_04.vpfx". An
    // unlisted status gives an empty string, which SetQuestIcon takes as no icon.
    for (const QuestIconRow& row : kQuestIcons)
        if (row.status == status)
        {
            const char* kind = episodeKind < kEpisodeKinds.size() ? kEpisodeKinds[episodeKind] : "Sub";
            return std::string("FXs\\Common\\EF_UI_QuestIcon_") + kind + "_" + row.number + ".vpfx";
        }
    return {};
}

float CNpc::QuestIconOffset(float cameraDistance, float visibilityDistance)
{
    // The second test keeps the divisor below from being zero or negative. Beyond the near
    // distance the icon sinks linearly, by 5 units at the edge of the range: with a range of 3000
    // and a distance of 2000 it is lowered by 5 * 1000 / 2000 = 2.5.
    if (cameraDistance < kNearIconDistance || visibilityDistance <= kNearIconDistance) return kQuestIconHeight;
    return kQuestIconHeight -
           5.0f * (cameraDistance - kNearIconDistance) / (visibilityDistance - kNearIconDistance);
}

void CNpc::SetQuestIcon(int32_t status, uint32_t episodeId)
{
    // The old icon is finished and let go before anything else, so each early return below leaves
    // the NPC without an icon rather than with an outdated one.
    if (m_spQuestIcon) m_spQuestIcon->SetFinished();
    m_spQuestIcon = nullptr;
    m_strQuestIconFile.clear();
    // Stored before the episode lookup because UpdateQuestVisibility reads the state to force some
    // NPCs to show, and that must work even when no icon results.
    m_iQuestState = status;
    m_uQuestEpisode = episodeId;
    NoteQuestMarkChange();
    const tb_Quest_Episode* episode = GameTableManager::GetInstance()->FindQuestEpisode(episodeId);
    if (!episode) return;
    const std::string file = QuestIconFile(status, episode->episodeType);
    if (file.empty()) return;
    VisParticleEffectFile_cl* effect = VisParticleGroupManager_cl::GlobalManager().LoadFromFile(file.c_str());
    if (!effect) return;
    effect->SetFlags(effect->GetFlags() | 0x200);
    // The icon starts at full height; UpdateQuestIconPlace then corrects it for the camera
    // distance each frame.
    const hkvVec3 place = GetPosition() + hkvVec3(0.0f, 0.0f, GetOverheadHeight() + kQuestIconHeight);
    m_spQuestIcon = effect->CreateParticleEffectInstance(place, GetOrientation(), 0, 0);
    m_strQuestIconFile = file;
    // A hidden NPC still gets its icon, only invisible, so that SetShow can reveal it later
    // without loading it again.
    if (m_spQuestIcon) m_spQuestIcon->SetVisible(IsShown());
}

// The flag, the icon and the overhead plate switch at once, but the entity's visible bitmask is
// left to ThinkFunction so that a fade-out can still be seen.
void CNpc::SetShow(bool show)
{
    // Tested before the new flag is stored, so that repeated calls with true do not set the
    // particles up again.
    if (show && !IsShown()) InitParticles(*this);
    m_bNpcVisible = show ? 1 : 0;
    if (m_spQuestIcon) m_spQuestIcon->SetVisible(show);
    if (HeadUpDisplay_cl* hud = FindDialog<HeadUpDisplay_cl>()) hud->SetHeadUpDisplayVisible(GetID(), kPlateList, show);
}

// ---- the frame ----

bool CNpc::ReturnIfDisplaced()
{
    // An NPC that has walked, or that has a waypoint, may rightly be away from its spawn point;
    // only one that should never have moved is put back.
    if (m_bHasMoved || Movement().Waypoint().HasWaypoint()) return false;
    const hkvVec3 position = GetPosition();
    const float dx = position.x - m_vSpawnPos.x;
    const float dy = position.y - m_vSpawnPos.y;
    const float dz = position.z - m_vSpawnPos.z;
    // Both sides are squared, which spares the square root. A displacement of exactly the limit is
    // still accepted.
    if (dx * dx + dy * dy + dz * dz <= kDisplacementLimit * kDisplacementLimit) return false;
    CDebugLog::GetInstance()->ShowLog(1, "NPC is located on Invalid Position : %s (%.2f,%.2f)->(%.2f,%.2f)",
                                      GetName().c_str(), position.x, position.y, m_vSpawnPos.x, m_vSpawnPos.y);
    SetPosition(m_vSpawnPos);
    return true;
}

void CNpc::ThinkFunction()
{
    CMoverEx::ThinkFunction();
    // Has to come before ReturnIfDisplaced, or an NPC that has just started to move could be set
    // back to its spawn point.
    if (IsMoving() && !Movement().Waypoint().HasWaypoint()) m_bHasMoved = 1;
    ReturnIfDisplaced();
    // Showing takes effect at once, since a fade-in needs the entity drawn. Hiding waits until
    // alpha has reached zero, otherwise the fade started by UpdateQuestVisibility would be cut
    // off.
    if (IsShown() && GetVisibleBitmask() == 0)
        SetVisibleBitmask(EntityVisibility::kAllContexts);
    else if (!IsShown() && GetVisibleBitmask() != 0 && GetAlpha() <= 0.0f)
        SetVisibleBitmask(0);
    SetCollisionEnable(IsShown() && !HasNoCollision() ? 1 : 0);
    // The distance matters only while a dialog this NPC opened is still up, so it is not measured
    // otherwise.
    const CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (me && (HasServiceFlag(kServiceDialogOpened) || HasServiceFlag(kTalkDialogOpened)))
        CheckServiceDistance(me->GetDistanceTo(GetPosition()));
    UpdateQuestIconPlace();
    // Inside a maze the client does not advance waypoints itself.
    if (!CPacketParser::GetInstance().IsInMaze()) UpdateWaypoint(FrameClock::FrameTime());
}

void CNpc::UpdateWaypoint(float seconds)
{
    m_fWaypointClock += seconds;
    if (m_fWaypointClock < kWaypointStepSeconds) return;
    // The whole sum is handed on, not just one second: with frames of 0.4 s the third call reaches
    // 1.2 and Update gets 1.2. The clock is cleared before the standing test, so a second that
    // ends while the NPC is walking is discarded and does not count towards its wait.
    const float summed = m_fWaypointClock;
    m_fWaypointClock = 0.0f;
    const bool standing = m_sMotion == eMotion_Stand || m_sMotion == eMotion_Idle;
    if (!Movement().Waypoint().HasWaypoint() || m_vMoveDir != hkvVec3(0.0f, 0.0f, 0.0f) || !standing) return;
    Movement().Waypoint().Update(summed);
    if (Movement().Waypoint().TakeChanged()) WalkToWaypoint();
}

void CNpc::SetDestYawMode(float yaw, uint8_t mode)
{
    // The wanted yaw is stored in every mode, so the turn logic agrees with whatever is set below.
    // Mode 3 stops there and leaves the present facing alone; mode 1 sets the orientation's yaw
    // and the others go through SetYaw.
    Turn().SetDestYaw(yaw);
    if (mode == 1)
        SetOrientationYaw(yaw);
    else if (mode != 3)
        SetYaw(yaw);
}

void CNpc::UpdateTurn(float dt)
{
    CMoverEx::UpdateTurn(dt);
    // Checked after the base class has turned the NPC, so it sees this frame's facing. The wrap
    // matters near the half turn: a wanted 179.6 and a facing of -179.9 differ by 359.5, which
    // wraps to -0.5 and counts as facing. The target is then released.
    if (std::fabs(WrapAngle180(Turn().GetDestYaw() - GetOrientationYaw())) < kFacingTolerance) SetTargetID(kNoObjectID);
}

void CNpc::SetDirectionTo(const hkvVec3& point)
{
    // Height is ignored, so a point straight above or below gives a zero vector and the wanted yaw
    // stays as it was.
    const hkvVec3 toPoint(point.x - GetPosition().x, point.y - GetPosition().y, 0.0f);
    if (toPoint.isZero()) return;
    Turn().SetDestYaw(GetYawFromVector(toPoint));
}

void CNpc::WalkToWaypoint()
{
    const VEventPoint* point =
        VGamePlugInSceneManager::GetInstance().SearchEventPointID(Movement().Waypoint().GetWaypointId());
    // A waypoint id without an event point in the scene leaves the NPC standing where it is.
    if (!point) return;
    const hkvVec3 target = point->GetPosition();
    SetCreatePos(GetPosition());
    SetDirectionTo(target);
    SetMovePosition(target.x, target.y);
    // Goes through this class's ChangeMotion, which also marks the NPC as moved.
    ChangeMotion(eMotion_Walk, 1, 1);
    CPacketParser::GetInstance().GetSocket().QueueLocalMove(*this, target.x, target.y, 0);
}

void CNpc::UpdateQuestIconPlace()
{
    if (!m_spQuestIcon) return;
    const VisRenderContext_cl* context = VisRenderContext_cl::GetMainRenderContext();
    const VisContextCamera_cl* eye = context ? context->GetCamera() : nullptr;
    // Without a camera the icon's own position stands in, which makes the distance zero, so the
    // icon then depends on IsShown alone.
    const hkvVec3 camera = eye ? eye->GetPosition() : m_spQuestIcon->GetPosition();
    const float distance = (camera - m_spQuestIcon->GetPosition()).getLength();
    const float range = COptionManager::GetInstance().GetObjectVisibilityValue();
    const bool visible = IsShown() && distance <= range;
    m_spQuestIcon->SetVisible(visible);
    if (visible)
        m_spQuestIcon->SetPosition(GetPosition() +
                                   hkvVec3(0.0f, 0.0f, GetOverheadHeight() + QuestIconOffset(distance, range)));
}
