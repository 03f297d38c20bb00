// The ridden monster's report spacing: a move only for a new target, a stop only after a move or a turn.
#include "GameClient/GameObject/Player/LocalPlayerRideReport.h"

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
