// The overlapped mover and the push that the measured overlap gives the player until the two part.
#include "GameClient/GameObject/Player/LocalPlayerOverlap.h"

#include <cmath>

namespace
{
float DropSmallPush(float value)
{
    return std::fabs(value) < LocalPlayerOverlap::kSmallestPush ? 0.0f : value;
}
} // namespace

bool LocalPlayerOverlap::Take(uint32_t moverId)
{
    if (moverId == m_moverId) return false;
    m_moverId = moverId;
    return true;
}

void LocalPlayerOverlap::Measured(float depth)
{
    m_depth = depth;
    m_time = kPushSeconds;
}

void LocalPlayerOverlap::Part()
{
    m_moverId = kNoObjectID;
    m_depth = 0.0f;
    m_time = 0.0f;
}

hkvVec3 LocalPlayerOverlap::PushAway(const hkvVec3& player, const hkvVec3& other) const
{
    hkvVec3 direction(other.x - player.x, other.y - player.y, 0.0f);
    const float length = direction.getLength();
    if (length > 0.0f && std::isfinite(length)) direction *= 1.0f / length;
    return hkvVec3(DropSmallPush(-direction.x * m_depth), DropSmallPush(-direction.y * m_depth), 0.0f);
}
