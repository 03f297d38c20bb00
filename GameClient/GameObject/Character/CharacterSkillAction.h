#pragma once
// The state of a character's skill actions beside the action itself, as its parts: the action data the
// actions are described by, what their triggers keep, the cast in stages, the charge input, the
// divergence, the extra input and the reaction-skill windows. The character owns one.
#include "GameClient/GameObject/Character/CharacterActionData.h"
#include "GameClient/GameObject/Character/CharacterActionTriggers.h"
#include "GameClient/GameObject/Character/CharacterCast.h"
#include "GameClient/GameObject/Character/CharacterCharge.h"
#include "GameClient/GameObject/Character/CharacterDivergence.h"
#include "GameClient/GameObject/Character/CharacterExtraInput.h"
#include "GameClient/GameObject/Character/CharacterReactionSkills.h"

class CharacterSkillAction
{
public:
    // The action data the character's actions are described by, and the look-ups of their triggers.
    CharacterActionData& ActionData() { return m_actionData; }
    const CharacterActionData& ActionData() const { return m_actionData; }
    CharacterActionTriggers& ActionTriggers() { return m_actionTriggers; }
    const CharacterActionTriggers& ActionTriggers() const { return m_actionTriggers; }
    CharacterCast& Cast() { return m_cast; }
    const CharacterCast& Cast() const { return m_cast; }
    CharacterCharge& Charge() { return m_charge; }
    const CharacterCharge& Charge() const { return m_charge; }
    CharacterDivergence& Divergence() { return m_divergence; }
    const CharacterDivergence& Divergence() const { return m_divergence; }
    CharacterExtraInput& ExtraInput() { return m_extraInput; }
    const CharacterExtraInput& ExtraInput() const { return m_extraInput; }
    CharacterReactionSkills& ReactionSkills() { return m_reactionSkills; }
    const CharacterReactionSkills& ReactionSkills() const { return m_reactionSkills; }

private:
    CharacterActionData m_actionData;
    CharacterActionTriggers m_actionTriggers;
    CharacterCast m_cast;
    CharacterCharge m_charge;
    CharacterDivergence m_divergence;
    CharacterExtraInput m_extraInput;
    CharacterReactionSkills m_reactionSkills;
};
