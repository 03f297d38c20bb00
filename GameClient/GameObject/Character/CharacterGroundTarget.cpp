// The ground target's trap counts only while it is in the world.
#include "GameClient/GameObject/Character/CharacterGroundTarget.h"

#include "Platform/GamePlugin/FlareHole_cl.h"

CharacterGroundTarget::CharacterGroundTarget() = default;

CharacterGroundTarget::~CharacterGroundTarget() = default;

void CharacterGroundTarget::SetTrap(FlareHole_cl* trap)
{
    m_spTrap = trap;
}

bool CharacterGroundTarget::HasTrap() const
{
    return m_spTrap && !m_spTrap->IsRemoved();
}
