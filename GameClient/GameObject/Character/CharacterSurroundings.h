#pragma once
// What a character has to do with the places of its scene, as its parts: the event boxes it raises and
// can be moved to, where its skills aim at the ground, and its interaction with world objects. The
// character owns one.
#include "GameClient/GameObject/Character/CharacterEventBoxes.h"
#include "GameClient/GameObject/Character/CharacterGroundTarget.h"
#include "GameClient/GameObject/Character/CharacterInteraction.h"

class CharacterSurroundings
{
public:
    CharacterEventBoxes& EventBoxes() { return m_eventBoxes; }
    const CharacterEventBoxes& EventBoxes() const { return m_eventBoxes; }
    CharacterGroundTarget& GroundTarget() { return m_groundTarget; }
    const CharacterGroundTarget& GroundTarget() const { return m_groundTarget; }
    CharacterInteraction& Interaction() { return m_interaction; }
    const CharacterInteraction& Interaction() const { return m_interaction; }

private:
    CharacterEventBoxes m_eventBoxes;
    CharacterGroundTarget m_groundTarget;
    CharacterInteraction m_interaction;
};
