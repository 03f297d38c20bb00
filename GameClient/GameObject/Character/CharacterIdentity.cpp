// The identity's rules read only the class byte.
#include "GameClient/GameObject/Character/CharacterIdentity.h"

bool CharacterIdentity::IsFixedClass() const
{
    return m_moverClass == 2 || m_moverClass == 3;
}

bool CharacterIdentity::TurnsToTargetStanding() const
{
    return m_moverClass != 2 && m_moverClass != 4;
}
