/*
 * Joins the rewards into one text and logs it with the event's amounts and states, all read from
 * the world event manager.
 */
#include "GameClient/Console/WorldEventStateAction.h"

#include "GameClient/Manager/CWorldEventManager.h"
#include "Platform/GamePlugin/CDebugLog.h"

#include <string>

bool WorldEventStateAction::Do(const VArgList&)
{
    const CWorldEventManager& events = CWorldEventManager::GetInstance();
    std::string rewards;
    // The space goes before each reward but the first: rewards 3, 50, 1 and 4, 100, 0 give "3:50:1
    // 4:100:0". No rewards give rewards().
    for (const STWorldEventReward& reward : events.GetRewards())
        rewards += (rewards.empty() ? "" : " ") + std::to_string(reward.rewardId) + ":" +
                   std::to_string(reward.value) + ":" + std::to_string(reward.state);
    CDebugLog::GetInstance()->ShowLog(0, "WorldEventState>> event(%d) world(%d) mine(%d) last(%d) daily(%d) rewards(%s)",
                                      events.GetEventId(), events.GetWorldAmount(), events.GetMyAmount(),
                                      events.GetLastRegisteredAmount(), events.GetDailyRewardState(),
                                      rewards.c_str());
    return true;
}

