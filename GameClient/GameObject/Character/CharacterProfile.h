#pragma once
// What a character is and how it holds itself, as its parts: its identity beyond the object type, the
// phase a monster is in, its stance and the special option values the server gives it. The character
// owns one.
#include "GameClient/GameObject/Character/CharacterAbilities.h"
#include "GameClient/GameObject/Character/CharacterIdentity.h"
#include "GameClient/GameObject/Character/CharacterPhase.h"
#include "GameClient/GameObject/Character/CharacterStance.h"

class CharacterProfile
{
public:
    CharacterIdentity& Identity() { return m_identity; }
    const CharacterIdentity& Identity() const { return m_identity; }
    CharacterPhase& Phase() { return m_phase; }
    const CharacterPhase& Phase() const { return m_phase; }
    CharacterStance& Stance() { return m_stance; }
    const CharacterStance& Stance() const { return m_stance; }
    CharacterAbilities& Abilities() { return m_abilities; }
    const CharacterAbilities& Abilities() const { return m_abilities; }

private:
    CharacterIdentity m_identity;
    CharacterPhase m_phase;
    CharacterStance m_stance;
    CharacterAbilities m_abilities;
};
