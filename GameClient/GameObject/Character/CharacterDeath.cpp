// The death's report is made once per life; the death directing is the directing component's.
#include "GameClient/GameObject/Character/CharacterDeath.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "Platform/GamePlugin/VDirectingOfEntityComponent.h"

bool CharacterDeath::IsDeathDirecting() const
{
    const auto* directing = m_owner.GetComponentOfType<VDirectingOfEntityComponent>();
    return directing && directing->GetDeathDirecting();
}

bool CharacterDeath::MarkRealDieSent()
{
    if (m_realDieSent) return false;
    m_realDieSent = 1;
    return true;
}
