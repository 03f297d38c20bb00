// The death's report is made once per life.
#include "GameClient/GameObject/Character/CharacterDeath.h"

bool CharacterDeath::MarkRealDieSent()
{
    if (m_realDieSent) return false;
    m_realDieSent = 1;
    return true;
}
