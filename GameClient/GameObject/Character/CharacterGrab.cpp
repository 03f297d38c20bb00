// The grab's state changes as its steps need them; the character's body, its controller and its partner follow
// in the character's own grab functions.
#include "GameClient/GameObject/Character/CharacterGrab.h"

#include "GameClient/GameObject/CObjectMng.h"

#include <cmath>

namespace
{
constexpr float kSavedRotationTolerance = 0.00001f;
} // namespace

CMoverEx* CharacterGrab::GetAttachAttacker() const
{
    return CObjectMng::FindMover(m_attackerId);
}

CMoverEx* CharacterGrab::GetAttachVictim() const
{
    return CObjectMng::FindMover(m_victimId);
}

void CharacterGrab::Hold(uint32_t attackerId, const GrabInfo& grab, const hkvQuat& rotation,
                         const hkvMat3& savedRotation)
{
    m_bone = grab.bone;
    m_holdRotation = rotation;
    m_state = kStateHeld;
    m_holdOffset = grab.holdOffset;
    m_attackerId = attackerId;
    m_savedRotation = savedRotation;
    m_directionPending = true;
}

bool CharacterGrab::HasSavedRotation() const
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (std::fabs(m_savedRotation.getElement(row, column)) > kSavedRotationTolerance) return true;
    return false;
}

void CharacterGrab::SetDirection(float x, float y)
{
    m_dirX = x;
    m_dirY = y;
    m_directionPending = false;
}

void CharacterGrab::ClearLanding()
{
    m_dest.setZero();
    m_dirX = m_dirY = 0.0f;
}

void CharacterGrab::Throw(const ThrowInfo* info, const hkvVec3& speed)
{
    m_hasFollowUp = info != nullptr;
    m_throw = info ? *info : ThrowInfo{};
    m_speed = speed;
    m_state = kStateThrown;
}

void CharacterGrab::ClearThrow()
{
    m_hasFollowUp = false;
    m_throw = ThrowInfo{};
}

void CharacterGrab::LetGo()
{
    ClearLanding();
    m_state = kStateFree;
    m_bone.clear();
}
