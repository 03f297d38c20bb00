// The local player's movement reports: it moves on this client at once and tells the server afterwards, in a
// maze as the move target changes (paced by how many others watch), in a district as a start, a stop and a
// jump each 0.7 s after they happened.
#include "GameClient/GameObject/Player/CMyPlayer.h"

#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/FrameClock.h"
#include "GameClient/Manager/CForceMgr.h"
#include "GameClient/Manager/CParty.h"
#include "GameClient/Manager/WorldResourceHandler.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "GameClient/Table/Records/RandomGetToSpeechRecords.h"
#include "GameClient/Table/TableRecords.h"

namespace
{
// Seconds: the least gap for a change of keys, the gap of the refresh while nothing changes and the gap for a
// turn; a district report waits this long after what it reports.
struct ReportIntervals
{
    float change = 0.1f;
    float heartbeat = 1.0f;
    float direction = 1.0f;
};

// Maze kinds where others always watch (the arenas and the group mazes).
constexpr uint8_t kWatchedMazeKinds[] = {5, 11, 12};

uint8_t GetSpeedCode(const CMyPlayer& player)
{
    if (player.IsDashing()) return LocalPlayerMoveReport::kSpeedDash;
    return player.IsStatus(OBJ_STATUS_RUN) ? LocalPlayerMoveReport::kSpeedRun : LocalPlayerMoveReport::kSpeedWalk;
}

// Others watch the player when its party has a member in view, its force has members, or the maze is one of
// the kinds where players meet.
bool IsReportGrouped()
{
    const CParty& party = CParty::GetInstance();
    const CObjectMng* objects = CObjectMng::GetInstance();
    if (party.IsParty() && objects)
        for (size_t i = 0; i < party.GetMemberCount(); ++i)
            if (objects->GetPlayer(party.GetMember(i)->memberId)) return true;
    const CForceMgr& force = CForceMgr::GetInstance();
    if (force.GetForceID() != 0 && force.GetMemberCount() > 0) return true;
    if (!CPacketParser::GetInstance().IsInMaze()) return false;
    const uint8_t kind = WorldResourceHandler::GetInstance().m_mazeKind;
    for (uint8_t watched : kWatchedMazeKinds)
        if (kind == watched) return true;
    return false;
}
} // namespace

void CMyPlayer::ForceSendMovePacket()
{
    m_moveReport.Open();
    CheckSendMovePacket(1);
}

void CMyPlayer::CheckSendMovePacket(int32_t force)
{
    // A ridden monster the player steers reports for both.
    if (const CMonster* mount = GetRideMonster(); mount && mount->Identity().IsLocalControl() != 0)
    {
        m_rideReport.CheckSendRideMovePacket(force);
        return;
    }
    if (!Grab().IsAttachFree() || GetPublicTransportPath() || !m_moveReport.IsAllowed()) return;
    if (CPacketParser::GetInstance().IsInMaze())
        SendRealTimeMovePacket(force);
    else
        SendBatchedMovePacket();
}

namespace
{
ReportIntervals IntervalsFor(const CMyPlayer& player, bool grouped)
{
    ReportIntervals gap;
    if (!grouped) return gap;
    const MotionType motion = player.m_sMotion;
    gap.direction = gap.heartbeat = motion <= eMotion_Run ? 0.3f : 0.1f;
    const tb_Skill* skill = player.IsStatus(OBJ_STATUS_SKILL) ? player.CurrentAction().GetCurAction() : nullptr;
    switch (player.MoveReport().GetMode())
    {
    case 0:
        gap.direction = gap.heartbeat = 0.1f;
        break;
    case 2:
        gap.change = 0.16f;
        if (motion >= eMotion_JumpStart && motion <= eMotion_JumpLand) gap.direction = gap.heartbeat = 0.16f;
        if (skill) gap.direction = skill->skillKind != 0 ? 0.1f : 0.16f;
        break;
    case 3:
        gap.change = 0.26f;
        gap.direction = gap.heartbeat = 0.45f;
        if (motion > eMotion_Run) gap.direction = 0.26f;
        break;
    default:
        break;
    }
    return gap;
}
} // namespace

void CMyPlayer::SendRealTimeMovePacket(int32_t force)
{
    LocalPlayerMoveReport& report = m_moveReport;
    report.AddTime(FrameClock::FrameTime());
    const int16_t yaw = static_cast<int16_t>(GetOrientationYaw());
    const int16_t pitch = static_cast<int16_t>(GetPitch());
    const bool grouped = IsReportGrouped();
    const ReportIntervals gap = IntervalsFor(*this, grouped);
    const bool forced = grouped && force != 0;
    const bool overHeartbeat = report.GetTimer() > gap.heartbeat;
    const bool turned = m_sMotion != eMotion_Stand && report.GetTimer() > gap.direction &&
                        (yaw != report.GetYaw() || pitch != report.GetPitch());
    const bool unchanged =
        m_moveInput.GetKeyFlags() == report.GetKeyFlags() && !turned && (!report.IsOpen() || IsMoving());
    const bool quiet = !overHeartbeat && !forced && (report.GetTimer() <= gap.change || unchanged);
    const tb_Skill* skill = IsStatus(OBJ_STATUS_SKILL) ? CurrentAction().GetCurAction() : nullptr;
    const bool skillOfKind = skill && skill->skillKind != 0;
    if (!quiet && IsMoving())
    {
        const MovePoint target = GetMovePosition();
        if (!report.IsReportedTarget(target.x, target.y) && target.IsSet())
        {
            report.SentMove(target.x, target.y, GetPosition(), m_moveInput.GetKeyFlags());
            CPacketParser::ClientSocket().SendMove(*this, target.x, target.y, GetSpeedCode(*this), 0, 0);
        }
        else if (GetPosition() == report.GetPosition())
        {
            // Pressing against a wall: the own position goes out once as the target, with the stuck flag.
            report.SentMove(target.x, target.y, hkvVec3(0.0f, 0.0f, 0.0f), m_moveInput.GetKeyFlags());
            CPacketParser::ClientSocket().SendMove(*this, GetPosition().x, GetPosition().y, GetSpeedCode(*this), 1, 0);
        }
    }
    else if (!quiet && (turned || report.IsOpen()))
    {
        const bool held = m_sMotion == eMotion_KnockBack || IsKnockDown() || (IsFlying() && !skillOfKind) ||
                          IsStatus(OBJ_STATUS_EVADE) || GetHoldWord() != 0;
        if (!held)
        {
            report.SentStop(yaw, pitch);
            if (report.GetMode() != 1 && skillOfKind)
                CPacketParser::ClientSocket().SendMovePositionSync(*this);
            else
                CPacketParser::ClientSocket().SendMovePosition(*this);
        }
    }
    if (report.GetTimer() > LocalPlayerMoveReport::kStandingHeartbeat && m_sMotion == eMotion_Stand)
    {
        report.SetTimer(0.0f);
        CPacketParser::ClientSocket().SendMovePositionSync(*this);
    }
}

void CMyPlayer::SendBatchedMovePacket()
{
    LocalPlayerMoveReport& report = m_moveReport;
    const float dt = FrameClock::FrameTime();
    report.AddTime(dt);
    if (report.RunJump(dt)) CPacketParser::ClientSocket().SendJump(*this, report.GetJumpFly(), 0);
    // A gesture's pose holds the start and stop reports back until it ends.
    if (Gesture().IsHeldByGesturePose(m_sMotion))
        report.RunHeld(dt);
    else
    {
        if (report.RunStop(dt)) CPacketParser::ClientSocket().SendMovePosition(*this);
        if (report.RunStart(dt))
        {
            // The server learns where the run began and where the player is 0.7 s later.
            const hkvVec3& from = report.GetStartPosition();
            CPacketParser::ClientSocket().SendMoveFrom(*this, from.x, from.y, from.z, GetPosition().x,
                                                       GetPosition().y, report.GetStartSpeedCode(), 0, 0);
        }
    }
    if (m_sMotion == eMotion_Stand) report.ConfirmStanding();
    if (IsMoving())
    {
        report.HoldStop();
        const MovePoint target = GetMovePosition();
        if (!target.IsSet()) return;
        report.FollowMove(target.x, target.y, m_moveInput.GetKeyFlags());
        if (!IsDashJumpMotionType(m_sMotion)) report.RaiseStart(GetPosition(), GetSpeedCode(*this));
    }
    // A run shorter than the delay stops before its start went out: its stop still follows 0.7 s after it.
    else if (report.IsOpen() || report.IsStartPending())
        report.RaiseStop();
}
