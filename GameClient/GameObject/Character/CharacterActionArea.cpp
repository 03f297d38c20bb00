// The action area's switch and time, and the follow's leader, direction and gap.
#include "GameClient/GameObject/Character/CharacterActionArea.h"

#include "GameClient/GameObject/CObjectMng.h"
#include "GameClient/GameObject/Character/CMoverEx.h"

void CharacterActionArea::SetActionArea(bool enable, float time, float value1, float value2, const hkvVec3& offset,
                                        int32_t weight)
{
    m_active = enable ? 1 : 0;
    m_time = time;
    if (!enable) return;
    m_value1 = value1;
    m_value2 = value2;
    m_offset = offset;
    m_weight = weight;
}

bool CharacterActionArea::RunDown(float dt)
{
    m_time -= dt;
    return m_time <= 0.0f;
}

void CharacterActionArea::Follow(uint32_t leaderId, const hkvVec3& direction, float distance)
{
    m_followTargetId = leaderId;
    m_followDir = direction;
    m_followDistance = distance == 0.0f ? m_followDir.getLength() : distance;
    m_followDir.normalizeIfNotZero();
}

void CharacterActionArea::StopFollowing()
{
    m_followTargetId = 0;
    m_followDir.setZero();
}

CMoverEx* CharacterActionArea::GetFollowTarget() const
{
    if (!IsFollowing()) return nullptr;
    const CObjectMng* objects = CObjectMng::GetInstance();
    return objects ? dynamic_cast<CMoverEx*>(objects->GetMoverObject(m_followTargetId)) : nullptr;
}

hkvVec3 CharacterActionArea::GetFollowGoal(const hkvVec3& leaderPosition, float capsuleRadii) const
{
    return leaderPosition + m_followDir * (capsuleRadii + m_followDistance);
}
