// The move motion's direction and the pending clear.
#include "GameClient/GameObject/Character/CharacterMoveMotion.h"

bool CharacterMoveMotion::IsNewMoveDirection(uint8_t directionType) const
{
    return directionType != m_lastDirectionType;
}
