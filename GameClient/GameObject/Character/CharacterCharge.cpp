// The charging input changes and the hold's time runs down as the character's action time runs.
#include "GameClient/GameObject/Character/CharacterCharge.h"

#include "GameClient/GameObject/Character/CMoverEx.h"
#include "GameClient/GameObject/Character/CharacterAction.h"

bool CharacterCharge::ChangeHeld(int32_t held)
{
    if (held == m_held) return false;
    m_held = held;
    return true;
}

bool CharacterCharge::MovesStageOn(int32_t held, uint8_t stage)
{
    const bool release = stage == CharacterAction::kStageRelease;
    if (held) return stage == CharacterAction::kStageStart || release;
    return stage == CharacterAction::kStageHold || release;
}

bool CharacterCharge::RunDown(float dt)
{
    m_time -= dt;
    return m_time <= 0.0f;
}

// The input changes to the value; a change that moves the action on from its stage ends the stage's motion.
void CharacterCharge::SetCharging(int32_t on)
{
    if (!ChangeHeld(on)) return;
    if (MovesStageOn(on, m_owner.CurrentAction().GetStage())) m_owner.ClearMotion();
}
