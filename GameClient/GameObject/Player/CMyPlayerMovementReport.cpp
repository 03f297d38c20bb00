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
constexpr float kStandingHeartbeat = 1.0f;
constexpr float kBatchDelay = 0.7f;

// Maze kinds where others always watch (the arenas and the group mazes).
constexpr uint8_t kWatchedMazeKinds[] = {5, 11, 12};

bool IsSameTarget(const CMover::MovePoint& a, const CMover::MovePoint& b)
{
    return a.x == b.x && a.y == b.y;
}
} // namespace

uint8_t CMyPlayer::GetSpeedCode() const
{
    if (IsDashing()) return kSpeedDash;
    return IsStatus(OBJ_STATUS_RUN) ? kSpeedRun : kSpeedWalk;
}

void CMyPlayer::ResetMoveReport()
{
    m_moveReport.open = 0;
    m_moveReport.keyFlags = 0;
    m_moveReport.timer = 0.0f;
    m_moveReport.yaw = static_cast<int16_t>(GetOrientationYaw());
    m_moveReport.pitch = static_cast<int16_t>(GetPitch());
}

void CMyPlayer::ForceSendMovePacket()
{
    m_moveReport.open = 1;
    CheckSendMovePacket(1);
}

void CMyPlayer::CheckSendMovePacket(int32_t force)
{
    // A ridden monster the player steers reports for both.
    if (const CMonster* mount = GetRideMonster(); mount && mount->m_bLocalControl != 0)
    {
        CheckSendRideMovePacket(force);
        return;
    }
    if (!IsAttachFree() || GetPublicTransportPath() || m_positionSync == 0) return;
    if (CPacketParser::GetInstance().IsInMaze())
        SendRealTimeMovePacket(force);
    else
        SendBatchedMovePacket();
}

// Others watch the player when its party has a member in view, its force has members, or the maze is one of
// the kinds where players meet.
bool CMyPlayer::IsReportGrouped() const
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

namespace
{
ReportIntervals IntervalsFor(const CMyPlayer& player, bool grouped)
{
    ReportIntervals gap;
    if (!grouped) return gap;
    const MotionType motion = player.m_sMotion;
    gap.direction = gap.heartbeat = motion <= eMotion_Run ? 0.3f : 0.1f;
    const tb_Skill* skill = player.IsStatus(OBJ_STATUS_SKILL) ? player.GetCurAction() : nullptr;
    switch (player.m_moveReportMode)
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
    MoveReport& report = m_moveReport;
    report.timer += FrameClock::FrameTime();
    const int16_t yaw = static_cast<int16_t>(GetOrientationYaw());
    const int16_t pitch = static_cast<int16_t>(GetPitch());
    const bool grouped = IsReportGrouped();
    const ReportIntervals gap = IntervalsFor(*this, grouped);
    const bool forced = grouped && force != 0;
    const bool overHeartbeat = report.timer > gap.heartbeat;
    const bool turned =
        m_sMotion != eMotion_Stand && report.timer > gap.direction && (yaw != report.yaw || pitch != report.pitch);
    const bool unchanged = m_keyFlags == report.keyFlags && !turned && (report.open == 0 || IsMoving());
    const bool quiet = !overHeartbeat && !forced && (report.timer <= gap.change || unchanged);
    const tb_Skill* skill = IsStatus(OBJ_STATUS_SKILL) ? GetCurAction() : nullptr;
    const bool skillOfKind = skill && skill->skillKind != 0;
    if (!quiet && IsMoving())
    {
        const MovePoint target = GetMovePosition();
        if (!IsSameTarget(target, report.target) && target.IsSet())
        {
            report.open = 1;
            report.timer = 0.0f;
            report.target = target;
            report.position = GetPosition();
            report.keyFlags = m_keyFlags;
            CPacketParser::ClientSocket().SendMove(*this, target.x, target.y, GetSpeedCode(), 0, 0);
        }
        else if (GetPosition() == report.position)
        {
            // Pressing against a wall: the own position goes out once as the target, with the stuck flag.
            report.open = 1;
            report.timer = 0.0f;
            report.target = target;
            report.position = hkvVec3(0.0f, 0.0f, 0.0f);
            report.keyFlags = m_keyFlags;
            CPacketParser::ClientSocket().SendMove(*this, GetPosition().x, GetPosition().y, GetSpeedCode(), 1, 0);
        }
    }
    else if (!quiet && (turned || report.open != 0))
    {
        const bool held = m_sMotion == eMotion_KnockBack || IsKnockDown() || (IsFlying() && !skillOfKind) ||
                          IsStatus(OBJ_STATUS_EVADE) || GetHoldWord() != 0;
        if (!held)
        {
            report.open = 0;
            report.keyFlags = 0;
            report.timer = 0.0f;
            report.yaw = yaw;
            report.pitch = pitch;
            if (m_moveReportMode != 1 && skillOfKind)
                CPacketParser::ClientSocket().SendMovePositionSync(*this);
            else
                CPacketParser::ClientSocket().SendMovePosition(*this);
        }
    }
    if (report.timer > kStandingHeartbeat && m_sMotion == eMotion_Stand)
    {
        report.timer = 0.0f;
        CPacketParser::ClientSocket().SendMovePositionSync(*this);
    }
}

void CMyPlayer::SendBatchedMovePacket()
{
    MoveReport& report = m_moveReport;
    const float dt = FrameClock::FrameTime();
    report.timer += dt;
    if (report.jumpPending)
    {
        report.jumpTimer += dt;
        if (report.jumpTimer >= kBatchDelay)
        {
            report.jumpPending = 0;
            report.jumpTimer = 0.0f;
            CPacketParser::ClientSocket().SendJump(*this, report.jumpFly, 0);
        }
    }
    // A gesture's pose holds the start and stop reports back until it ends.
    const bool hold = IsHeldByGesturePose();
    if (report.stopPending)
    {
        report.stopTimer += dt;
        if (report.stopTimer >= kBatchDelay && !hold)
        {
            report.stopPending = 0;
            report.startTimer = 0.0f;
            report.stopTimer = 0.0f;
            report.open = 0;
            report.keyFlags = 0;
            report.timer = 0.0f;
            CPacketParser::ClientSocket().SendMovePosition(*this);
        }
    }
    if (report.startPending)
    {
        report.startTimer += dt;
        if (report.startTimer >= kBatchDelay && !hold)
        {
            // The server learns where the run began and where the player is 0.7 s later.
            report.standConfirm = 0;
            report.open = 1;
            report.timer = 0.0f;
            report.startPending = 0;
            report.startTimer = 0.0f;
            const hkvVec3& from = report.startPosition;
            CPacketParser::ClientSocket().SendMoveFrom(*this, from.x, from.y, from.z, GetPosition().x, GetPosition().y,
                                                       report.speedCode, 0, 0);
        }
    }
    if (m_sMotion == eMotion_Stand && report.timer > kStandingHeartbeat && report.standConfirm == 0)
    {
        report.open = 1;
        report.standConfirm = 1;
    }
    if (IsMoving())
    {
        report.stopTimer = 0.0f;
        const MovePoint target = GetMovePosition();
        if (!target.IsSet()) return;
        report.target = target;
        report.keyFlags = m_keyFlags;
        if (!report.startPending && !IsDashJumpMotionType(m_sMotion))
        {
            report.startPending = 1;
            report.startTimer = 0.0f;
            report.startPosition = GetPosition();
            report.speedCode = GetSpeedCode();
        }
    }
    // A run shorter than the delay stops before its start went out: its stop still follows 0.7 s after it.
    else if (report.open != 0 || report.startPending)
        RaiseStopReport();
}

void CMyPlayer::RaiseStopReport()
{
    MoveReport& report = m_moveReport;
    if (report.stopPending) return;
    report.stopPending = 1;
    report.stopTimer = 0.0f;
    report.standConfirm = 1;
}
