// The stance's one rule reads the look mode.
#include "GameClient/GameObject/Character/CharacterStance.h"

bool CharacterStance::AimsAtTargetHeight() const
{
    return m_lookMode == kLookModeAimHeight;
}
