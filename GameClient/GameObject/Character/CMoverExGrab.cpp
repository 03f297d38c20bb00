// The attacker's part once its thrown victim has landed; the grab's own steps are the grab component's.
#include "GameClient/GameObject/Character/CMoverEx.h"

#include "GameClient/Action/ActionTrigger.h"
#include "GameClient/GameObject/Character/CharacterGrab.h"

// The attacker's follow-up once its thrown victim has landed: the follow-up skill becomes the attacker's and
// the follow-up event of the named action runs through the action processing of the attacker's class.
void CMoverEx::RunFollowUpAction(const CharacterGrab::ThrowInfo& info)
{
    SetCurSkillTableIdx(static_cast<uint32_t>(info.followUpSkillIndex));
    if (const ActionTrigger* event = m_actionData.GetActionEventByName(*this, eTRIGGER_ATTACK_JUDGMENT,
                                                                       info.followUpAction, info.followUpEventIndex))
        ActionProcess(event->m_nIndex);
}
