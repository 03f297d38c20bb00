// The ridden monster's report spacing (a move only for a new target, a stop only after a move or a turn) and
// the reports, sent while the player rides a mount.
#include "GameClient/GameObject/Player/LocalPlayerRideReport.h"

#include "GameClient/GameObject/Character/MotionType.h"
#include "GameClient/GameObject/Monster/CMonster.h"
#include "GameClient/GameObject/Player/CMyPlayer.h"
#include "GameClient/Network/CPacketParser.h"
#include "GameClient/Network/CQMSocket.h"
#include "Platform/Engine/VisTimer.h"

bool LocalPlayerRideReport::Waits(const Direction& direction, bool attacking, uint8_t keys, bool force) const
{
    const bool turned = IsTurned(direction);
    const bool changed = turned && attacking && m_time > kMinSeconds;
    if (static_cast<float>(m_direction[0]) >= 0.6f || changed || force) return false;
    if (m_time <= kIdleSeconds) return true;
    return m_keys == keys && !turned && !m_moving;
}

bool LocalPlayerRideReport::IsMoveDue(const CMover::MovePoint& target, bool force) const
{
    if (target == m_target) return false;
    // A steered mount takes a new target every frame: its reports keep the spacing of the other movement reports.
    return force || m_time > kMinSeconds;
}

void LocalPlayerRideReport::SentMove(const Direction& direction, const CMover::MovePoint& target, uint8_t keys)
{
    m_moving = true;
    m_time = 0.0f;
    m_direction = direction;
    m_target = target;
    m_keys = keys;
}

void LocalPlayerRideReport::SentStop(const Direction& direction)
{
    m_moving = false;
    m_keys = 0;
    m_time = kStopPause;
    m_direction = direction;
}

// The ridden monster's movement reports (sent while the player rides one).
void LocalPlayerRideReport::CheckSendRideMovePacket(int32_t force)
{
    CMonster* mount = m_owner.GetRideMonster();
    if (!mount) return;
    AddTime(Vision::GetTimer()->GetTimeDifference());
    const Direction direction = {static_cast<int16_t>(mount->GetYaw()), static_cast<int16_t>(mount->GetPitch())};
    if (Waits(direction, mount->IsStatus(OBJ_STATUS_ATTACK), m_owner.MoveInput().GetKeyFlags(), force != 0)) return;
    CQMSocket& socket = CPacketParser::GetInstance().GetSocket();
    if (mount->IsMoving())
    {
        const CMover::MovePoint target = mount->GetMovePosition();
        if (!IsMoveDue(target, force != 0)) return;
        SentMove(direction, target, m_owner.MoveInput().GetKeyFlags());
        const uint8_t speed = mount->IsDashing()
                                  ? LocalPlayerMoveReport::kSpeedDash
                                  : (mount->IsStatus(OBJ_STATUS_RUN) ? LocalPlayerMoveReport::kSpeedRun
                                                                     : LocalPlayerMoveReport::kSpeedWalk);
        socket.SendMove(*mount, target.x, target.y, speed, 0, 0);
        return;
    }
    if (!IsStopDue(direction, force != 0)) return;
    if (mount->m_sMotion == eMotion_KnockBack || mount->IsKnockDown() || mount->IsFlying()) return;
    SentStop(direction);
    socket.SendMovePosition(*mount);
}
