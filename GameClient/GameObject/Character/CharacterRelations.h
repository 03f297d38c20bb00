#pragma once
// The other game objects a character is bound to, by object id, as its parts: the monsters it summoned
// and its summoner, the partner of a grab, the objects it is linked to (its carrier, its stall, the entity
// it follows), the target a trace follower heads for, and the characters its action area sweeps along.
// The character owns one.
#include "GameClient/GameObject/Character/CharacterActionArea.h"
#include "GameClient/GameObject/Character/CharacterGrab.h"
#include "GameClient/GameObject/Character/CharacterLinks.h"
#include "GameClient/GameObject/Character/CharacterSummons.h"
#include "GameClient/GameObject/Character/CharacterTrace.h"

class CharacterRelations
{
public:
    CharacterSummons& Summons() { return m_summons; }
    const CharacterSummons& Summons() const { return m_summons; }
    CharacterGrab& Grab() { return m_grab; }
    const CharacterGrab& Grab() const { return m_grab; }
    CharacterLinks& Links() { return m_links; }
    const CharacterLinks& Links() const { return m_links; }
    CharacterTrace& Trace() { return m_trace; }
    const CharacterTrace& Trace() const { return m_trace; }
    // The action area, the follow of the characters it sweeps along and the body contact.
    CharacterActionArea& ActionArea() { return m_actionArea; }
    const CharacterActionArea& ActionArea() const { return m_actionArea; }

private:
    CharacterSummons m_summons;
    CharacterGrab m_grab;
    CharacterLinks m_links;
    CharacterTrace m_trace;
    CharacterActionArea m_actionArea;
};
