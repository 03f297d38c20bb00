/*
 * Runs the local player's pick-up once and logs which kind of target it acted on. The nearby NPC
 * is refreshed first, because the pick-up and the log work from the player's stored ids.
 */
#include "GameClient/GameObject/PickupKeyAction.h"

#include "GameClient/GameObject/CMyPlayer.h"
#include "GameClient/GameObject/CNpc.h"
#include "GameClient/GameObject/CObjectMng.h"
#include "Platform/GamePlugin/CDebugLog.h"

bool PickupKeyAction::Do(const VArgList&)
{
    CMyPlayer* me = CObjectMng::FindMyPlayer();
    if (!me)
    {
        // Still returns true, as a press that finds nothing does.
        CDebugLog::GetInstance()->ShowLog(0, "PickupKey>> no player");
        return true;
    }
    // The marker search keeps the nearby NPC; the key reads it as it stands at the press.
    if (const CNpc* npc = me->FindNearestNpcMarker(CMyPlayer::kNpcTalkRange)) me->m_nearbyNpcId = npc->GetID();
    using Result = CMyPlayer::PickupResult;
    // There is no default case: a new PickupResult value needs its own case, or the command ends
    // without a log line.
    switch (me->ActionPickup(nullptr))
    {
    case Result::kDrop:
        CDebugLog::GetInstance()->ShowLog(0, "PickupKey>> drop");
        break;
    case Result::kNpc:
        // The id is read after the pick-up has run, so it is the one the player holds then.
        CDebugLog::GetInstance()->ShowLog(0, "PickupKey>> npc(%u)", me->m_nearbyNpcId);
        break;
    case Result::kPollen:
        CDebugLog::GetInstance()->ShowLog(0, "PickupKey>> pollen");
        break;
    case Result::kInteractiveObject:
        CDebugLog::GetInstance()->ShowLog(0, "PickupKey>> interactive(%u)", me->m_nearbyInteractiveId);
        break;
    case Result::kNothing:
        CDebugLog::GetInstance()->ShowLog(0, "PickupKey>> nothing");
        break;
    }
    return true;
}
